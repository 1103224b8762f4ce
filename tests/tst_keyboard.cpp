// The keyboard alone: Tab and Shift+Tab go round every window and come back, access keys
// focus or press their control, and every secondary window closes with Escape or its own
// button. Each row is a key sequence and the control that has the focus afterwards.

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

using guitest::control;


class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void mainWindowRound_data();
    void mainWindowRound();
    void mainWindowAccessKeys_data();
    void mainWindowAccessKeys();
    void secondaryWindows_data();
    void secondaryWindows();
    void legendSwatches_data();
    void legendSwatches();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

private:
    QWidget *focused() const;
    QStringList round(Qt::Key key, QWidget *from) const;

    std::unique_ptr<MainWindow> window;
};

void TestKeyboard::initTestCase()
{
    guitest::setUpApplication();
    window = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(window.get()));
}

void TestKeyboard::cleanupTestCase() { window.reset(); }

void TestKeyboard::init()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

QWidget *TestKeyboard::focused() const
{
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

// The names of the controls `key` passes, starting after `from`, until it is back at `from`
// (or gives up after twice as many controls as the window has).
QStringList TestKeyboard::round(Qt::Key key, QWidget *from) const
{
    from->setFocus(Qt::OtherFocusReason);
    QStringList passed;
    for (int guard = 0; guard < 100; ++guard) {
        QTest::keyClick(focused(), key);
        QWidget *now = focused();
        if (now == from)
            return passed;
        passed << (now ? now->objectName() : QStringLiteral("<nothing>"));
    }
    passed << QStringLiteral("<never back>");
    return passed;
}

void TestKeyboard::mainWindowRound_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("controls");

    const QStringList swatches = {"lblLegenda_0", "lblLegenda_1", "lblLegenda_5", "lblLegenda_6",
                                  "lblLegenda_7", "lblLegenda_8", "lblLegenda_9", "lblLegenda_10"};
    // Of the panel options only the chosen one is a stop; the arrows move between them. The
    // group-label options are none: they hand the focus on to the search button.
    const QStringList lower = {"cmdA",   "cmbN",   "cmdP",     "txtBusca",  "cmdBusca", "cmdA2",
                               "cmbTab", "cmdP2",  "cmdAni",   "cmdRel",    "cmdSobre", "cmdFechar",
                               "chkOnTop", "cmdNox", "cmdInfo", "cmdSimb1"};
    const QStringList general = {"txtValor_1", "txtValor_21", "txtValor_22", "txtValor_18", "txtValor_17",
                                 "txtValor_16"};
    const QStringList physical = {"txtValor_2", "txtValor_12", "txtValor_8", "txtValor_6", "txtValor_7",
                                  "txtValor_20", "txtValor_19", "txtInfoF"};
    const QStringList electronic = {"txtValor_11", "txtValor_13", "txtValor_14", "txtValor_9", "txtValor_10",
                                    "txtValor_3",  "txtValor_15", "txtValor_4",  "txtValor_5", "txtInfoQ"};
    QTest::newRow("summary, general panel")
        << "Propriedades (Resumo)" << 0
        << QStringList{"txtValor_0"} + swatches + lower + QStringList{"optPropriedades_0"} + general
               + QStringList{"imgVelkarn"};
    QTest::newRow("a family: its swatches act too")
        << "Halogênios" << 1
        << QStringList{"txtValor_0"} + swatches + lower + QStringList{"optPropriedades_1"} + physical
               + QStringList{"imgVelkarn"};
    QTest::newRow("no legend: no swatch")
        << "Número Atômico" << 3
        << QStringList{"txtValor_0"} + lower + QStringList{"optPropriedades_3", "txtRefBibliografica", "imgVelkarn"};
    QTest::newRow("swatches that do nothing")
        << "Raio Atômico" << 2
        << QStringList{"txtValor_0"} + lower + QStringList{"optPropriedades_2"} + electronic
               + QStringList{"imgVelkarn"};
}

// Tab from the table passes every control once and comes back to it; Shift+Tab the same
// way backwards.
void TestKeyboard::mainWindowRound()
{
    QFETCH(QString, scheme);
    QFETCH(int, panel);
    QFETCH(QStringList, controls);
    auto *schemes = control<QComboBox>(window.get(), QStringLiteral("cmbTab"));
    schemes->setCurrentIndex(schemes->findText(scheme));
    control<QAbstractButton>(window.get(), QStringLiteral("optPropriedades_%1").arg(panel))->click();
    // A click on a group-label option leaves the round as it was.
    QTest::mouseClick(control(window.get(), QStringLiteral("optCol_1")), Qt::LeftButton, {}, QPoint(6, 6));
    QWidget *table = control(window.get(), QStringLiteral("pctTabela"));

    // Joined, so that a failure shows where the rounds part.
    QCOMPARE(round(Qt::Key_Tab, table).join(QLatin1Char(' ')), controls.join(QLatin1Char(' ')));
    QStringList backwards = controls;
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(round(Qt::Key_Backtab, table).join(QLatin1Char(' ')), backwards.join(QLatin1Char(' ')));
}

// Each access key of the main window acts once, on its own control: focuses it, or presses it
// (which may open a window, closed here with Escape). Then the control named has the focus and,
// where named, a control shows that the press acted.
void TestKeyboard::mainWindowAccessKeys_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("shown");
    const auto row = [](char letter, const char *opens, const char *focus, const char *shown = "") {
        QTest::addRow("Alt+%c", letter) << QChar::fromLatin1(letter) << QString::fromLatin1(opens)
                                        << QString::fromLatin1(focus) << QString::fromLatin1(shown);
    };
    row('T', "", "cmbN");
    row('C', "", "cmbTab");
    row('A', "", "txtBusca");
    row('G', "", "pctTabela", "frmDadosG");
    row('F', "", "pctTabela", "frmDadosF");
    row('L', "", "pctTabela", "frmDadosQ");
    row('B', "", "pctTabela", "frmDadosB");
    row('N', "", "pctTabela"); // a push button pressed by its key leaves the focus where it was
    row('V', "", "chkOnTop"); // a check box takes it, as a click does
    row('S', "", "pctTabela");
    row('R', "frm3", "pctTabela");
    row('O', "frmNox", "pctTabela");
    row('M', "frm2", "pctTabela");
    row('E', "frmSobre", "pctTabela");
}

void TestKeyboard::mainWindowAccessKeys()
{
    QFETCH(QChar, letter);
    QFETCH(QString, opens);
    QFETCH(QString, focus);
    QFETCH(QString, shown);
    QWidget *table = control(window.get(), QStringLiteral("pctTabela"));
    control<QAbstractButton>(window.get(), QStringLiteral("optPropriedades_3"))->click();
    table->setFocus();

    QString opened;
    guitest::ModalWatch watch([&](QWidget *modal) {
        opened = modal->objectName();
        QTRY_VERIFY(modal->isActiveWindow());
        QTest::keyClick(focused(), Qt::Key_Escape);
        QCOMPARE(modal->isVisible(), false);
    });
    QTest::keyClick(focused(), Qt::Key(letter.unicode()), Qt::AltModifier);
    if (!opens.isEmpty())
        QTRY_VERIFY(watch.handled());
    QVERIFY(guitest::waitForDelayedClicks());
    QCOMPARE(opened, opens);
    // The window's own focus: it has the keyboard again once the closed window gives it back.
    QCOMPARE(window->focusWidget() ? window->focusWidget()->objectName() : QString(), focus);
    if (!shown.isEmpty())
        QVERIFY(control(window.get(), shown)->isVisible());

    // The options that stay: the demo off, on top off, symbols with numbers.
    control<QTimer>(window.get(), QStringLiteral("tmp"))->stop();
    if (auto *onTop = control<QAbstractButton>(window.get(), QStringLiteral("chkOnTop")); onTop->isChecked())
        onTop->click();
    if (letter == QLatin1Char('S'))
        control<QAbstractButton>(window.get(), QStringLiteral("cmdSimb1"))->click();
}

// A secondary window opened with its button, then keys pressed one after the other: the first
// name is the control that has the focus when the window opens, each further one the control
// that has it after the next key, or "closed".
void TestKeyboard::secondaryWindows_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("focus");

    QTest::newRow("report: Tab stays, Escape closes")
        << "cmdRel" << QStringList{"Tab", "Shift+Tab", "Down", "Esc"}
        << QStringList{"txtRel", "txtRel", "txtRel", "txtRel", "closed"};
    QTest::newRow("more information: round, Escape closes")
        << "cmdInfo" << QStringList{"Tab", "Tab", "Shift+Tab", "Esc"}
        << QStringList{"txtInfo", "txtInfoGrupos", "txtInfo", "txtInfoGrupos", "closed"};
    QTest::newRow("more information: Escape from the lower box")
        << "cmdInfo" << QStringList{"Tab", "Ctrl+End", "Esc"}
        << QStringList{"txtInfo", "txtInfoGrupos", "txtInfoGrupos", "closed"};
    QTest::newRow("chart: round, Enter on Fechar")
        << "cmdNox" << QStringList{"Tab", "Tab", "Shift+Tab", "Return"}
        << QStringList{"cmdCopiar", "cmdFechar", "cmdCopiar", "cmdFechar", "closed"};
    QTest::newRow("chart: Space on Fechar") << "cmdNox" << QStringList{"Tab", "Space"}
                                            << QStringList{"cmdCopiar", "cmdFechar", "closed"};
    QTest::newRow("chart: Alt+F") << "cmdNox" << QStringList{"Alt+F"} << QStringList{"cmdCopiar", "closed"};
    QTest::newRow("chart: Escape") << "cmdNox" << QStringList{"Esc"} << QStringList{"cmdCopiar", "closed"};
    QTest::newRow("About: OK has the focus, Enter closes")
        << "cmdSobre" << QStringList{"Return"} << QStringList{"lblOk", "closed"};
    QTest::newRow("About: Space closes") << "cmdSobre" << QStringList{"Space"} << QStringList{"lblOk", "closed"};
    QTest::newRow("About: Escape closes") << "cmdSobre" << QStringList{"Esc"} << QStringList{"lblOk", "closed"};
    QTest::newRow("About: round")
        << "cmdSobre" << QStringList{"Tab", "Tab", "Tab", "Tab", "Tab", "Shift+Tab", "Shift+Tab", "Esc"}
        << QStringList{"lblOk", "txtMail", "txtSite", "txtNotas", "txtLicença", "lblOk", "txtLicença", "txtNotas",
                       "closed"};
    QTest::newRow("About: back to OK, Enter closes")
        << "cmdSobre" << QStringList{"Tab", "Shift+Tab", "Return"} << QStringList{"lblOk", "txtMail", "lblOk", "closed"};
}

void TestKeyboard::secondaryWindows()
{
    QFETCH(QString, opener);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, focus);
    QStringList seen;
    guitest::ModalWatch watch([&](QWidget *modal) {
        const QPointer<QWidget> open(modal);
        const auto now = [&] {
            QCoreApplication::processEvents();
            return open && open->isVisible() ? (focused() ? focused()->objectName() : QStringLiteral("<nothing>"))
                                             : QStringLiteral("closed");
        };
        QTRY_VERIFY(modal->isActiveWindow());
        seen << now();
        for (const QString &key : keys) {
            const QKeyCombination combination = QKeySequence::fromString(key)[0];
            QTest::keyClick(focused(), combination.key(), combination.keyboardModifiers());
            QVERIFY(guitest::waitForDelayedClicks());
            seen << now();
            if (seen.last() == QLatin1String("closed"))
                break;
        }
    });
    control<QAbstractButton>(window.get(), opener)->click();
    QVERIFY(watch.handled());
    QCOMPARE(seen.join(QLatin1Char(' ')), focus.join(QLatin1Char(' ')));
}

// A swatch that acts is pressed with Space or Enter and shows a mark while it has the focus; one
// that does nothing never takes the focus.
void TestKeyboard::legendSwatches_data()
{
    QTest::addColumn<int>("swatch");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("alkali metals, Space") << 0 << int(Qt::Key_Space) << "Metais Alcalinos";
    QTest::newRow("actinides, Enter") << 10 << int(Qt::Key_Return) << "Actinídeos";
    QTest::newRow("halogens, keypad Enter") << 7 << int(Qt::Key_Enter) << "Halogênios";
    QTest::newRow("transition metals: no") << 2 << int(Qt::Key_Space) << "";
    QTest::newRow("no data: no") << 4 << int(Qt::Key_Return) << "";
}

void TestKeyboard::legendSwatches()
{
    QFETCH(int, swatch);
    QFETCH(int, key);
    QFETCH(QString, scheme);
    auto *schemes = control<QComboBox>(window.get(), QStringLiteral("cmbTab"));
    const QString summary = QStringLiteral("Propriedades (Resumo)");
    schemes->setCurrentIndex(schemes->findText(summary));
    QWidget *label = control(window.get(), QStringLiteral("lblLegenda_%1").arg(swatch));
    QVERIFY(label && label->isVisible());

    const bool acts = !scheme.isEmpty();
    QCOMPARE(bool(label->focusPolicy() & Qt::TabFocus), acts);
    if (!acts)
        return;
    const QImage unfocused = label->grab().toImage();
    label->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), label);
    QVERIFY(label->grab().toImage() != unfocused);
    QTest::keyClick(label, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(schemes->currentText(), scheme);
}

// Enter presses the main window's button that has the focus, picture buttons included.
void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");  // the list the button steps, or none
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("opens"); // the window it opens, or none
    QTest::newRow("next element") << "cmdP" << "cmbN" << 1 << "";
    QTest::newRow("previous scheme") << "cmdA2" << "cmbTab" << -1 << "";
    QTest::newRow("report") << "cmdRel" << "" << 0 << "frm3";
    QTest::newRow("chart") << "cmdNox" << "" << 0 << "frmNox";
}

void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(QString, list);
    QFETCH(int, step);
    QFETCH(QString, opens);
    auto *elements = control<QComboBox>(window.get(), QStringLiteral("cmbN"));
    elements->setCurrentIndex(40);
    auto *schemes = control<QComboBox>(window.get(), QStringLiteral("cmbTab"));
    schemes->setCurrentIndex(10);
    auto *stepped = list.isEmpty() ? nullptr : control<QComboBox>(window.get(), list);
    const int before = stepped ? stepped->currentIndex() : 0;

    QString opened;
    guitest::ModalWatch watch([&](QWidget *modal) { opened = modal->objectName(); });
    QWidget *target = control(window.get(), button);
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(guitest::waitForDelayedClicks());
    if (!opens.isEmpty())
        QTRY_VERIFY(watch.handled());
    QCOMPARE(opened, opens);
    if (stepped)
        QCOMPARE(stepped->currentIndex(), before + step);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
