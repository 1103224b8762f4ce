// While one of the main window's modal windows is open, nothing a user does to the main window
// runs its handlers, whatever the route: an accessibility action (what a screen reader or an
// on-screen keyboard does), or input events sent to its controls. Code still drives the
// controls: the demo goes on behind a window the search opened.

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QCryptographicHash>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>

using guitest::control;

namespace {

using Route = std::function<void(QWidget *mainWindow)>;

// What the main window's handlers change: options, lists and their drop-downs, the demo, the
// table as it is drawn (cells, captions, colours, selection, group labels), and which windows
// are shown.
QStringList stateOf(QWidget *mainWindow)
{
    QStringList state;
    for (const QAbstractButton *button : mainWindow->findChildren<QAbstractButton *>())
        if (button->isCheckable())
            state << button->objectName() + (button->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
    for (const QComboBox *list : mainWindow->findChildren<QComboBox *>())
        state << QStringLiteral("%1 %2%3").arg(list->objectName()).arg(list->currentIndex())
                     .arg(list->view()->isVisible() ? QStringLiteral(" open") : QString());
    state << QStringLiteral("demo %1").arg(control<QTimer>(mainWindow, QStringLiteral("tmp"))->isActive());
    const QImage table = control(mainWindow, QStringLiteral("pctTabela"))->grab().toImage();
    state << QStringLiteral("table drawn ")
                 + QCryptographicHash::hash(QByteArrayView(table.constBits(), table.sizeInBytes()), QCryptographicHash::Md5)
                       .toHex();
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            state << QStringLiteral("shown: ") + window->objectName() + QLatin1Char(' ') + window->metaObject()->className();
    state.sort();
    return state;
}

// The accessibility action `action` on the control named `name`.
Route act(const QString &name, const QString &action)
{
    return [name, action](QWidget *mainWindow) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control(mainWindow, name));
        QVERIFY2(node && node->actionInterface(), qPrintable(name));
        node->actionInterface()->doAction(action);
    };
}

// The same on whichever option of `group` is not selected, so that a press would change it.
Route actOnOtherOption(const QString &group, int count, const QString &action)
{
    return [group, count, action](QWidget *mainWindow) {
        for (int i = 0; i < count; ++i) {
            const QString name = group + QLatin1Char('_') + QString::number(i);
            if (!control<QAbstractButton>(mainWindow, name)->isChecked())
                return act(name, action)(mainWindow);
        }
    };
}

void sendClick(QWidget *target, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

void sendClick(QWidget *target, Qt::MouseButton button = Qt::LeftButton)
{
    sendClick(target, target->rect().center(), button);
}

// A cell other than the selected one: its accessibility node, and a click sent to it. Cells
// are widgets of their own (lbl_N) or painted by the table, whose child i is cell i.
int otherCell(QWidget *mainWindow)
{
    const int selected = control<QComboBox>(mainWindow, QStringLiteral("cmbN"))->currentIndex();
    return (selected + 1) % MainWindow::kCellCount;
}

QAccessibleInterface *cellNode(QWidget *mainWindow, int index)
{
    if (QWidget *cell = control(mainWindow, QStringLiteral("lbl_%1").arg(index)))
        return QAccessible::queryAccessibleInterface(cell);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(control(mainWindow, QStringLiteral("pctTabela")));
    return table ? table->child(index) : nullptr;
}

void pressOtherCell(QWidget *mainWindow)
{
    QAccessibleInterface *node = cellNode(mainWindow, otherCell(mainWindow));
    QVERIFY(node && node->actionInterface());
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void sendClickOnOtherCell(QWidget *mainWindow, Qt::MouseButton button)
{
    const int index = otherCell(mainWindow);
    if (QWidget *cell = control(mainWindow, QStringLiteral("lbl_%1").arg(index)))
        return sendClick(cell, button);
    QWidget *table = control(mainWindow, QStringLiteral("pctTabela"));
    QAccessibleInterface *node = cellNode(mainWindow, index);
    QVERIFY(table && node);
    sendClick(table, table->mapFromGlobal(node->rect().center()), button);
}

void sendKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

// Qt's press on a push button shows it down and clicks it a tenth of a second later: wait for
// the click, however slow the machine.
void settle()
{
    QTest::qWait(150);
    QVERIFY(guitest::waitForDelayedClicks());
}

} // namespace

Q_DECLARE_METATYPE(Route)

class TestModalWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void userRoutesBehindReport_data();
    void userRoutesBehindReport();
    void everyModalWindowHolds_data();
    void everyModalWindowHolds();
    void demoGoesOnBehindKeywordWindow();
    void completerOfModalWindowTakesKeys();

private:
    // Opens a modal window with `opener`; while it is open, takes the state, runs `route`, and
    // gives the state before and after. False when no modal window opened.
    bool behindModalWindow(const std::function<void()> &opener, const Route &route, QStringList &before,
                           QStringList &after);

    std::unique_ptr<MainWindow> window;
    QTimer *tmp = nullptr;
    QLineEdit *txtBusca = nullptr;
};

void TestModalWindows::initTestCase()
{
    guitest::setUpApplication();
    window = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(window.get()));
    tmp = control<QTimer>(window.get(), QStringLiteral("tmp"));
    txtBusca = control<QLineEdit>(window.get(), QStringLiteral("txtBusca"));
    QVERIFY(tmp && txtBusca);
}

// Iron: away from both ends of the list, so that a step, an arrow key or a press moves.
void TestModalWindows::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("[Rr]ecursive")));
    control<QComboBox>(window.get(), QStringLiteral("cmbN"))->setCurrentIndex(25);
}

void TestModalWindows::cleanup()
{
    tmp->stop();
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QVERIFY(guitest::showActive(window.get()));
}

void TestModalWindows::cleanupTestCase() { window.reset(); }

bool TestModalWindows::behindModalWindow(const std::function<void()> &opener, const Route &route, QStringList &before,
                                         QStringList &after)
{
    guitest::ModalWatch watch([&](QWidget *dialog) {
        // A window the route opens on top is noted and closed, so that the test goes on.
        QStringList opened;
        const auto intruders = guitest::ModalWatch::every(
            [&](QWidget *modal) { opened << QStringLiteral("opened on top: ") + modal->objectName(); });
        // The window is on screen before it is active; the table's focus mark changes in
        // between, so the state is taken once it has the focus.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCoreApplication::processEvents();
        before = stateOf(window.get());
        route(window.get());
        settle();
        after = stateOf(window.get()) + opened;
    });
    opener();
    return watch.handled();
}

void TestModalWindows::userRoutesBehindReport_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("actsWithoutModal"); // the route changes the state once the window is closed

    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString showMenu = QAccessibleActionInterface::showMenuAction();

    // Accessibility actions on every kind of control.
    QTest::newRow("Relatório pressed again") << act(QStringLiteral("cmdRel"), press) << false;
    QTest::newRow("Nox pressed") << act(QStringLiteral("cmdNox"), press) << false;
    QTest::newRow("Mais Info pressed") << act(QStringLiteral("cmdInfo"), press) << false;
    QTest::newRow("Sobre pressed") << act(QStringLiteral("cmdSobre"), press) << false;
    QTest::newRow("Animar pressed") << act(QStringLiteral("cmdAni"), press) << true;
    QTest::newRow("Símbolo pressed") << act(QStringLiteral("cmdSimb1"), press) << true;
    QTest::newRow("next element pressed") << act(QStringLiteral("cmdP"), press) << true;
    QTest::newRow("previous scheme pressed") << act(QStringLiteral("cmdA2"), press) << true;
    QTest::newRow("search button pressed") << Route([](QWidget *w) {
        control<QLineEdit>(w, QStringLiteral("txtBusca"))->setText(QStringLiteral("sobre"));
        act(QStringLiteral("cmdBusca"), QAccessibleActionInterface::pressAction())(w);
    }) << false;
    QTest::newRow("group-label option pressed") << actOnOtherOption(QStringLiteral("optCol"), 2, press) << true;
    QTest::newRow("group-label option toggled") << actOnOtherOption(QStringLiteral("optCol"), 2, toggle) << true;
    QTest::newRow("panel option pressed") << actOnOtherOption(QStringLiteral("optPropriedades"), 4, press) << true;
    QTest::newRow("panel option toggled") << actOnOtherOption(QStringLiteral("optPropriedades"), 4, toggle) << true;
    QTest::newRow("Visível toggled") << act(QStringLiteral("chkOnTop"), toggle) << true;
    QTest::newRow("Visível pressed") << act(QStringLiteral("chkOnTop"), press) << true;
    QTest::newRow("cell pressed") << Route(pressOtherCell) << true;
    QTest::newRow("legend swatch pressed") << act(QStringLiteral("lblLegenda_1"), press) << false;
    QTest::newRow("logo pressed") << act(QStringLiteral("Picture5"), press) << false;
    QTest::newRow("logo picture pressed") << act(QStringLiteral("imgVelkarn"), press) << false;
    QTest::newRow("element list pressed") << act(QStringLiteral("cmbN"), press) << true;
    QTest::newRow("scheme list menu shown") << act(QStringLiteral("cmbTab"), showMenu) << true;

    // Input events sent straight to the controls, as a test tool or another program can.
    QTest::newRow("cell: mouse press sent") << Route([](QWidget *w) { sendClickOnOtherCell(w, Qt::RightButton); })
                                            << true;
    QTest::newRow("Animar: click sent") << Route([](QWidget *w) { sendClick(control(w, QStringLiteral("cmdAni"))); })
                                        << true;
    QTest::newRow("table: arrow key sent") << Route([](QWidget *w) { sendKey(control(w, QStringLiteral("pctTabela")), Qt::Key_Right); })
                                           << true;
    QTest::newRow("element list: arrow key sent") << Route([](QWidget *w) { sendKey(control(w, QStringLiteral("cmbN")), Qt::Key_Down); })
                                                  << true;
    QTest::newRow("scheme list: wheel sent") << Route([](QWidget *w) {
        QWidget *list = control(w, QStringLiteral("cmbTab"));
        const QPointF at = list->rect().center();
        QWheelEvent wheel(at, list->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(list, &wheel);
    }) << true;
    QTest::newRow("search box: Enter sent") << Route([](QWidget *w) {
        control<QLineEdit>(w, QStringLiteral("txtBusca"))->setText(QStringLiteral("sobre"));
        sendKey(control(w, QStringLiteral("txtBusca")), Qt::Key_Return);
    }) << false;
    // Last: without the guard it closes the main window.
    QTest::newRow("Fechar pressed") << act(QStringLiteral("cmdFechar"), press) << false;
}

// The report is open; the main window does not react, and no second window opens.
void TestModalWindows::userRoutesBehindReport()
{
    QFETCH(Route, route);
    QFETCH(bool, actsWithoutModal);

    QStringList before, after;
    QVERIFY(behindModalWindow([this] { QTest::mouseClick(control(window.get(), QStringLiteral("cmdRel")), Qt::LeftButton); },
                              route, before, after));
    QCOMPARE(after, before);
    QVERIFY(window->isVisible());

    // Once the window is closed, the same route acts again.
    if (actsWithoutModal) {
        QVERIFY(guitest::showActive(window.get()));
        const QStringList closed = stateOf(window.get());
        route(window.get());
        settle();
        QVERIFY2(stateOf(window.get()) != closed, "the route does nothing even without a modal window");
    }
}

void TestModalWindows::everyModalWindowHolds_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("typed"); // into the search box, for the search's routes

    QTest::newRow("report") << "cmdRel" << QString();
    QTest::newRow("chart") << "cmdNox" << QString();
    QTest::newRow("more information") << "cmdInfo" << QString();
    QTest::newRow("About") << "cmdSobre" << QString();
    QTest::newRow("About, from the logo") << "imgVelkarn" << QString();
    QTest::newRow("search: not found") << "cmdBusca" << "xyz";
    QTest::newRow("search: INFO") << "cmdBusca" << "INFO";
    QTest::newRow("search: SOBRE") << "cmdBusca" << "SOBRE";
}

// Whichever window is open: the buttons that open windows or start the demo do nothing, nor
// does a cell.
void TestModalWindows::everyModalWindowHolds()
{
    QFETCH(QString, opener);
    QFETCH(QString, typed);

    txtBusca->setText(typed);
    const Route route = [](QWidget *w) {
        for (const char *name : {"cmdRel", "cmdSobre", "cmdAni", "cmdNox", "cmdInfo"})
            act(QLatin1String(name), QAccessibleActionInterface::pressAction())(w);
        pressOtherCell(w);
        act(QStringLiteral("imgVelkarn"), QAccessibleActionInterface::pressAction())(w);
        sendClickOnOtherCell(w, Qt::LeftButton);
    };
    QStringList before, after;
    QVERIFY(behindModalWindow([this, opener] { QTest::mouseClick(control(window.get(), opener), Qt::LeftButton); }, route,
                              before, after));
    QCOMPARE(after, before);
}

// The search's keywords leave the demo running behind their window; its steps still select
// elements, since they are code and not a user.
void TestModalWindows::demoGoesOnBehindKeywordWindow()
{
    auto *elements = control<QComboBox>(window.get(), QStringLiteral("cmbN"));
    elements->setCurrentIndex(0);
    window->setDemoDraw([] { return 0.25; }); // element 117 x 0.25 = 29.25: index 29
    txtBusca->setText(QStringLiteral("info"));
    tmp->start();

    int selected = -1;
    guitest::ModalWatch watch([&](QWidget *) {
        QMetaObject::invokeMethod(tmp, "timeout");
        selected = elements->currentIndex();
    });
    QTest::keyClick(txtBusca, Qt::Key_Return);
    QVERIFY(watch.handled());
    QCOMPARE(selected, 29);
    QCOMPARE(guitest::textOf(window.get(), QStringLiteral("lblZ")), QStringLiteral("30"));
}

// A completer's list has no parent window, yet it belongs to the modal window whose box it
// completes (a file name in the save dialog): the keys typed while it shows reach the box.
void TestModalWindows::completerOfModalWindowTakesKeys()
{
    QDialog dialog(window.get());
    auto *box = new QLineEdit(&dialog);
    box->setCompleter(new QCompleter(QStringList{QStringLiteral("tabela.pdf"), QStringLiteral("tubo.png")}, box));
    QString typed;
    guitest::ModalWatch watch([&](QWidget *) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_T);
        QWidget *list = box->completer()->popup();
        QVERIFY(QTest::qWaitFor([&] { return list->isVisible(); }));
        QTest::keyClicks(list, QStringLiteral("ab"));
        typed = box->text();
    });
    dialog.exec();
    QVERIFY(watch.handled());
    QCOMPARE(typed, QStringLiteral("tab"));
}

QTEST_MAIN(TestModalWindows)
#include "tst_modalwindows.moc"
