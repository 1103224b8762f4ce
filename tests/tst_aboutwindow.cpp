// The About window: loaded hidden by the main window's start-up with its credits decoded,
// opened from the button and both logos, above every other window while open; OK darkens
// while pressed and closes; the addresses select and copy, the notes and terms take no key.

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"
#include "widgets/Twips.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using guitest::control;
using guitest::textOf;

// Registered so that QTest::addColumn and QFETCH can carry a mouse button as row data in
// okNeedsALeftClickInside_data.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// Finds the About window by its object name under the given main window; callers treat a null
// result as no About window loaded.
QDialog *aboutWindow(const QWidget *main) { return control<QDialog>(main, QStringLiteral("frmSobre")); }

} // namespace

// Most tests share one main window built in initTestCase and open the About window through
// openAbout, whose callback inspects it while it is up as a modal window.
class TestAboutWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void loadedHiddenAtStartUp_data();
    void loadedHiddenAtStartUp();
    void window();
    void openers_data();
    void openers();
    void reloadedAfterClosing();
    void okLooksAndActsAsAButton();
    void okTakesTheKeyboard();
    void okNeedsALeftClickInside_data();
    void okNeedsALeftClickInside();
    void addressesSelectAndCopy_data();
    void addressesSelectAndCopy();
    void notesAndTermsTakeNoKey_data();
    void notesAndTermsTakeNoKey();
    void notesAndTermsScroll();
    void endsWithTheMainWindow();

private:
    // Opens the About window with `opener` and runs `inspect` on it while it is open.
    bool openAbout(QWidget *opener, const std::function<void(QDialog *)> &inspect);

    // Shared by every test function; endsWithTheMainWindow builds a second window of its own and
    // shows this one again when it ends.
    std::unique_ptr<MainWindow> main;
};

void TestAboutWindow::initTestCase()
{
    guitest::setUpApplication();
    main = std::make_unique<MainWindow>();
    // A failing QVERIFY in initTestCase stops the whole suite, so no test runs against a window
    // that could not be shown and made active.
    QVERIFY(guitest::showActive(main.get()));
}

void TestAboutWindow::cleanupTestCase() { main.reset(); }

bool TestAboutWindow::openAbout(QWidget *opener, const std::function<void(QDialog *)> &inspect)
{
    // A failing QCOMPARE inside the callback returns only from this lambda; the failure is still
    // recorded, and openAbout's own result comes from the watch.
    guitest::ModalWatch watch([&](QWidget *modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("frmSobre"));
        inspect(qobject_cast<QDialog *>(modal));
    });
    // The watch is set up before the click, because the click can open the window modally and come
    // back only once it has closed.
    QTest::mouseClick(opener, Qt::LeftButton);
    // Every caller wraps this in QVERIFY, so a click after which the watch reports nothing handled
    // fails the test.
    return watch.handled();
}

void TestAboutWindow::loadedHiddenAtStartUp_data()
{
    // One row per label: its object name and the exact text it must hold before the window has
    // ever been shown.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label4: developer credit") << "Label4" << "Equipe Zelmora de software educativo.";
    QTest::newRow("Label6: credit heading") << "Label6" << "Desenvolvido por:";
    QTest::newRow("Label8: notice") << "Label8" << "Software livre (GPL)";
    QTest::newRow("lblName") << "lblName" << "Zelmora";
    QTest::newRow("lblVersao") << "lblVersao" << "Versão: 2.1.88";
    QTest::newRow("lblLast") << "lblLast" << "Interface Gráfica: 09 / 2009. Banco de Dados: 12 / 2026";
}

// A window that start-up alone has made, never shown.
void TestAboutWindow::loadedHiddenAtStartUp()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // A new main window that is never shown, so the About window checked is the one its
    // construction made, not one that an opening and closing has replaced.
    MainWindow fresh;
    QDialog *about = aboutWindow(&fresh);
    QVERIFY(about);
    QVERIFY(!about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral(" Sobre Zelmora"));
    // The stay-on-top flag is already set at load time, not only when the window is opened.
    QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(textOf(about, name), text);
}

void TestAboutWindow::window()
{
    QWidget *button = control(main.get(), QStringLiteral("cmdSobre"));
    QVERIFY(openAbout(button, [&](QDialog *about) {
        QVERIFY(about->isModal());
        QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
        // Sizes and places are given in twips and converted by twipsSize and twipsRect, so the
        // expected pixels follow that conversion instead of fixed numbers.
        QCOMPARE(about->size(), zelmora::twipsSize(7305, 7200));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // An equal cache key means both icons share the same icon data, not just that they look
        // alike.
        QCOMPARE(about->windowIcon().cacheKey(), main->windowIcon().cacheKey());
        QCOMPARE(about->palette().color(QPalette::Window), QColor(0x97, 0xA8, 0xB0));

        const struct {
            const char *name;
            QRect place;
        } places[] = {
            {"Image1", zelmora::twipsRect(90, 120, 720, 720)},
            {"velkarn", zelmora::twipsRect(1860, 1020, 1170, 285)},
            {"txtMail", zelmora::twipsRect(90, 1560, 2565, 285)},
            {"txtSite", zelmora::twipsRect(90, 1800, 3045, 240)},
            {"txtNotas", zelmora::twipsRect(90, 2670, 7125, 2175)},
            {"txtLicença", zelmora::twipsRect(90, 4890, 7125, 1815)},
            {"Shape1", zelmora::twipsRect(3030, 6810, 1245, 315)},
            {"lblOk", zelmora::twipsRect(3060, 6840, 1185, 255)},
        };
        for (const auto &place : places) {
            // The local variable is named control, so the helper is called here with its
            // namespace.
            QWidget *control = guitest::control(about, QString::fromUtf8(place.name));
            QVERIFY2(control, place.name);
            // Geometry is relative to the parent widget, so each control must sit exactly on its
            // converted twips rectangle.
            QCOMPARE(control->geometry(), place.place);
        }
        // Auto-sized labels: as wide as their text, nothing cut off.
        for (const char *name : {"lblVersao", "lblLast", "Label6", "Label4", "Label8"}) {
            auto *label = control<QLabel>(about, QLatin1String(name));
            QCOMPARE(label->width(), label->sizeHint().width());
            QVERIFY2(about->rect().contains(label->geometry()), name);
        }
        QCOMPARE(control<QLabel>(about, QStringLiteral("lblName"))->font().family(), QStringLiteral("Arial"));
        QVERIFY(control<QLabel>(about, QStringLiteral("lblName"))->font().bold());
        QCOMPARE(control<QLabel>(about, QStringLiteral("Label6"))->font().family(), QStringLiteral("Arial"));
        QCOMPARE(control<QPlainTextEdit>(about, QStringLiteral("txtNotas"))->font().family(),
                 QStringLiteral("Courier New"));
        QVERIFY(textOf(about, QStringLiteral("txtMail")).endsWith(QStringLiteral(".example")));
        // The site is only required to contain the domain, because an address with a trailing
        // slash would fail an endsWith check.
        QVERIFY(textOf(about, QStringLiteral("txtSite")).contains(QStringLiteral(".example")));
    }));
}

void TestAboutWindow::openers_data()
{
    QTest::addColumn<QString>("opener");
    // True only for the button: after it, focus must be on the table; after either logo it must
    // not be.
    QTest::addColumn<bool>("focusToTable");
    QTest::newRow("button Sobre") << "cmdSobre" << true;
    QTest::newRow("logo box") << "Picture5" << false;
    QTest::newRow("logo image") << "imgVelkarn" << false;
}

// Each opener switches the demo off; only the button hands the arrow keys back to the table.
void TestAboutWindow::openers()
{
    QFETCH(QString, opener);
    QFETCH(bool, focusToTable);
    // The demo runs on this timer; it is started first so that each row can see its opener stop
    // it.
    auto *demo = control<QTimer>(main.get(), QStringLiteral("tmp"));
    QWidget *list = control(main.get(), QStringLiteral("cmbN"));
    QWidget *table = control(main.get(), QStringLiteral("pctTabela"));
    // Focus is moved to the list first, so that focus on the table afterwards can only come from
    // the opener.
    list->setFocus();
    demo->start();

    // Every About window that opens is noted and closed: one click opens exactly one.
    int openings = 0;
    bool stoppedWhileOpen = false;
    QPointer<QWidget> open;
    // The click does not come back while the modal window is open, so this 10 ms timer is what
    // sees the window and closes it. `open` holds the one already counted, so later ticks before
    // it closes do not count it twice.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == open)
            return;
        open = modal;
        ++openings;
        // Read when the window is first seen: the demo must already be stopped while the About
        // window is up, not only after it closes.
        stoppedWhileOpen = modal->objectName() == QLatin1String("frmSobre") && !demo->isActive();
        modal->close();
    });
    poll.start(10);
    QTest::mouseClick(control(main.get(), opener), Qt::LeftButton);
    poll.stop();

    // Exactly one modal window appeared during the click, and it was the About window with the
    // demo stopped.
    QCOMPARE(openings, 1);
    QVERIFY(stoppedWhileOpen);
    QVERIFY(!demo->isActive());
    // After closing, the About window is either gone or still loaded but hidden.
    QVERIFY(!aboutWindow(main.get()) || !aboutWindow(main.get())->isVisible());
    if (focusToTable)
        QCOMPARE(main->focusWidget(), table);
    else
        QVERIFY(main->focusWidget() != table);
}

void TestAboutWindow::reloadedAfterClosing()
{
    // The QPointer turns null if the start-up window is deleted, so the comparison below never
    // reads a freed object.
    const QPointer<QDialog> startUpWindow = aboutWindow(main.get());
    QWidget *button = control(main.get(), QStringLiteral("cmdSobre"));
    QPointer<QDialog> opened;
    QVERIFY(openAbout(button, [&](QDialog *about) { opened = about; }));
    // QTRY_VERIFY keeps processing events until the deferred deletion of the closed window has
    // run.
    QTRY_VERIFY(opened.isNull()); // closing unloads it

    QVERIFY(openAbout(button, [&](QDialog *about) {
        // A different object: reopening builds a new About window instead of showing the old one
        // again.
        QVERIFY(about != startUpWindow);
        // The load steps ran again on the new window.
        QCOMPARE(about->windowTitle(), QStringLiteral(" Sobre Zelmora"));
        QCOMPARE(textOf(about, QStringLiteral("Label4")), QStringLiteral("Equipe Zelmora de software educativo."));
        QCOMPARE(textOf(about, QStringLiteral("Label8")), QStringLiteral("Software livre (GPL)"));
        QCOMPARE(textOf(about, QStringLiteral("lblVersao")), QStringLiteral("Versão: 2.1.88"));
    }));
}

void TestAboutWindow::okLooksAndActsAsAButton()
{
    QWidget *button = control(main.get(), QStringLiteral("cmdSobre"));
    bool closedByOk = false;
    QVERIFY(openAbout(button, [&](QDialog *about) {
        auto *ok = control<QLabel>(about, QStringLiteral("lblOk"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(ok->font().bold());
        QCOMPARE(ok->palette().color(QPalette::Window), QColor(0x52, 0x63, 0x6B));
        // Pressing darkens the label's background from 52636B to 22333B, the way a push button
        // looks pressed.
        QTest::mousePress(ok, Qt::LeftButton);
        QCOMPARE(ok->palette().color(QPalette::Window), QColor(0x22, 0x33, 0x3B));
        // A press alone does not close the window; the action waits for the release.
        QVERIFY(about->isVisible());
        // The release can close the window and delete the label with it, so the colour is read
        // back only while the guard still points at the label.
        const QPointer<QLabel> guard(ok);
        QTest::mouseRelease(ok, Qt::LeftButton);
        closedByOk = !about->isVisible();
        if (guard)
            QCOMPARE(ok->palette().color(QPalette::Window), QColor(0x52, 0x63, 0x6B));
    }));
    QVERIFY(closedByOk);
}

// The keyboard presses OK as it presses a push button: OK has the focus when the window opens
// and shows a mark while it has it; Space shows it down and closes the window on release.
void TestAboutWindow::okTakesTheKeyboard()
{
    bool closedBySpace = false;
    QVERIFY(openAbout(control(main.get(), QStringLiteral("cmdSobre")), [&](QDialog *about) {
        auto *ok = control<QLabel>(about, QStringLiteral("lblOk"));
        // QTRY_VERIFY because focus may arrive only after the window has been shown and activated.
        QTRY_VERIFY(ok->hasFocus());
        // The grab taken with focus is the reference: moving focus away must change the picture
        // (the focus mark), and giving it back must restore it pixel for pixel.
        const QImage focused = ok->grab().toImage();
        control(about, QStringLiteral("txtMail"))->setFocus();
        QVERIFY(ok->grab().toImage() != focused);
        ok->setFocus();
        QCOMPARE(ok->grab().toImage(), focused);

        // Space works like a mouse press: it darkens OK on press, and the window closes only on
        // release.
        QTest::keyPress(ok, Qt::Key_Space);
        QCOMPARE(ok->palette().color(QPalette::Window), QColor(0x22, 0x33, 0x3B));
        QVERIFY(about->isVisible());
        QTest::keyRelease(ok, Qt::Key_Space);
        closedBySpace = !about->isVisible();
    }));
    QVERIFY(closedBySpace);
}

void TestAboutWindow::okNeedsALeftClickInside_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releasedInside");
    QTest::newRow("right button") << Qt::RightButton << true;
    QTest::newRow("left button released outside") << Qt::LeftButton << false;
}

void TestAboutWindow::okNeedsALeftClickInside()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releasedInside);
    QWidget *opener = control(main.get(), QStringLiteral("cmdSobre"));
    QVERIFY(openAbout(opener, [&](QDialog *about) {
        auto *ok = control<QLabel>(about, QStringLiteral("lblOk"));
        // Any button darkens OK on press, as the right-button row shows; closing needs a left
        // release inside the label.
        QTest::mousePress(ok, button);
        QCOMPARE(ok->palette().color(QPalette::Window), QColor(0x22, 0x33, 0x3B));
        // The outside point lies 10 pixels right of the label's right edge and 10 above its top.
        const QPoint at = releasedInside ? ok->rect().center() : QPoint(ok->width() + 10, -10);
        QTest::mouseRelease(ok, button, Qt::NoModifier, at);
        // In both rows the release restores the normal colour and leaves the window open.
        QCOMPARE(ok->palette().color(QPalette::Window), QColor(0x52, 0x63, 0x6B));
        QVERIFY(about->isVisible());
    }));
}

void TestAboutWindow::addressesSelectAndCopy_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("e-mail") << "txtMail";
    QTest::newRow("web") << "txtSite";
}

void TestAboutWindow::addressesSelectAndCopy()
{
    QFETCH(QString, name);
    // Cleared first so that the final comparison can only pass through the Ctrl+C below.
    QApplication::clipboard()->clear();
    QString address;
    QVERIFY(openAbout(control(main.get(), QStringLiteral("cmdSobre")), [&](QDialog *about) {
        auto *box = control<QLineEdit>(about, name);
        address = box->text();
        QVERIFY(!box->hasFrame());
        // No frame, and a base colour equal to the window background: the box blends into the
        // window.
        QCOMPARE(box->palette().color(QPalette::Base), about->palette().color(QPalette::Window));

        // A single click a third of the way in must select the whole address, not just place the
        // cursor.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() / 3, box->height() / 2));
        QCOMPARE(box->selectedText(), address);
        // Typed letters, Backspace and an input-method commit must all leave the address
        // unchanged.
        QTest::keyClicks(box, QStringLiteral("abc"));
        QTest::keyClick(box, Qt::Key_Backspace);
        guitest::type(box, guitest::inputMethod(QStringLiteral("ç")));
        QCOMPARE(box->text(), address);
        // Selected again so that Ctrl+C copies the whole address, whatever the earlier keys did to
        // the selection.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    }));
    // Without this check, an empty box would copy nothing and the cleared clipboard's empty text
    // would still match.
    QVERIFY(!address.isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), address);
}

void TestAboutWindow::notesAndTermsTakeNoKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Two boxes times four keys give eight rows, each named by box and key through addRow's
    // printf-style format.
    for (const char *name : {"txtNotas", "txtLicença"}) {
        QTest::addRow("%s Ctrl+C", name) << QString::fromUtf8(name) << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::addRow("%s letter", name) << QString::fromUtf8(name) << int(Qt::Key_X) << int(Qt::NoModifier);
        QTest::addRow("%s Delete", name) << QString::fromUtf8(name) << int(Qt::Key_Delete) << int(Qt::NoModifier);
        QTest::addRow("%s Ctrl+V", name) << QString::fromUtf8(name) << int(Qt::Key_V) << int(Qt::ControlModifier);
    }
}

void TestAboutWindow::notesAndTermsTakeNoKey()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // A known text is put on the clipboard first: if Ctrl+C copied the selection, this text would
    // be replaced and the last comparison would fail.
    QApplication::clipboard()->setText(QStringLiteral("ANTES"));
    QVERIFY(openAbout(control(main.get(), QStringLiteral("cmdSobre")), [&](QDialog *about) {
        auto *box = control<QPlainTextEdit>(about, name);
        QVERIFY(box);
        box->setFocus();
        // Everything is selected so that any key that edits, cuts or copies would act on the whole
        // text.
        box->selectAll();
        const QString before = box->toPlainText();
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        guitest::type(box, guitest::inputMethod(QStringLiteral("õ")));
        QCOMPARE(box->toPlainText(), before);
        // No key may scroll the box away from its top either.
        QCOMPARE(box->verticalScrollBar()->value(), 0);
    }));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ANTES"));
}

void TestAboutWindow::notesAndTermsScroll()
{
    QVERIFY(openAbout(control(main.get(), QStringLiteral("cmdSobre")), [&](QDialog *about) {
        for (const char *name : {"txtNotas", "txtLicença"}) {
            auto *box = control<QPlainTextEdit>(about, QString::fromUtf8(name));
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QScrollBar *bar = box->verticalScrollBar();
            // The click lands 3 pixels above the bar's bottom end, below the handle, which starts
            // at the top, so it must scroll down and raise the value above zero.
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 3));
            QVERIFY2(bar->value() > 0, name);
        }
    }));
}

// The About window that start-up loaded goes with the main window, its own close handling
// (which would unload it) never running.
void TestAboutWindow::endsWithTheMainWindow()
{
    auto other = std::make_unique<MainWindow>();
    other->show();
    const QPointer<QDialog> about = aboutWindow(other.get());
    QVERIFY(about);
    QVERIFY(other->close());
    // Deferred deletions run now, so that an About window which had closed and deleted itself
    // would already be gone at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about); // not closed: a closed About window deletes itself
    QVERIFY(!about->isVisible());
    // Destroying the main window takes the loaded About window with it, which the QPointer then
    // shows as null.
    other.reset();
    QVERIFY(about.isNull());
    // Shown again so that the shared main window is visible for any test that runs after this one.
    main->show();
}

// The standard QTest entry, not the macro that sets an offscreen screen size.
QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
