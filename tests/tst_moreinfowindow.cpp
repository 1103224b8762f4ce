// The more-information window as the user meets it: opened with "Mais Info", its two texts
// each in a box that scrolls on its own, every line shown whole, nothing changed from the
// keyboard, a mouse selection copied with Ctrl+C; the demo stops and the focus stays put.

#include "GuiTest.h"
#include "LineEnds.h"

#include "mainwindow/MainWindow.h"
#include "widgets/Twips.h"
#include "windows/MoreInfoTexts.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using guitest::control;

namespace {
} // namespace

// Test cases for the more-information window; each case opens the window anew from the main
// window's cmdInfo button, checks it while it is open, and lets it close.
class TestMoreInfoWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void window();
    void boxes_data();
    void boxes();
    void keysChangeNothing_data();
    void keysChangeNothing();
    void ctrlCCopiesTheMouseSelection();
    void boxesScrollApart();
    void stopsTheDemoAndLeavesTheFocus();

private:
    // Clicks cmdInfo and runs `inspect` on the dialog while it is open; returns whether the watch
    // met a modal window at all, so a click that opened nothing fails the caller's QVERIFY.
    bool openInfo(const std::function<void(QDialog *)> &inspect);

    // One main window serves every case; it is built in initTestCase and destroyed in
    // cleanupTestCase.
    std::unique_ptr<MainWindow> main;
    QAbstractButton *cmdInfo = nullptr;
};

void TestMoreInfoWindow::initTestCase()
{
    guitest::setUpApplication();
    main = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(main.get()));
    // Looked up once by object name; every case clicks this same button, so a missing one stops
    // the run here.
    cmdInfo = control<QAbstractButton>(main.get(), QStringLiteral("cmdInfo"));
    QVERIFY(cmdInfo);
}

void TestMoreInfoWindow::cleanupTestCase() { main.reset(); }

bool TestMoreInfoWindow::openInfo(const std::function<void(QDialog *)> &inspect)
{
    // Armed before the click, since the click is what opens the window.
    guitest::ModalWatch watch([&](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        // Inside the lambda, QVERIFY and QCOMPARE return from the lambda only, so a failure skips
        // `inspect` while QtTest still records the case as failed.
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frm2"));
        inspect(dialog);
    });
    QTest::mouseClick(cmdInfo, Qt::LeftButton);
    return watch.handled();
}

void TestMoreInfoWindow::window()
{
    QVERIFY(openInfo([&](QDialog *window) {
        QCOMPARE(window->windowTitle(), QStringLiteral(" Zelmora - Mais Informações"));
        QVERIFY(window->isModal());
        // Equal minimum and maximum sizes mean the window cannot be resized; the size itself is
        // given in twips and converted.
        QCOMPARE(window->size(), zelmora::twipsSize(9975, 5685));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The same cache key means the window carries the main window's icon.
        QCOMPARE(window->windowIcon().cacheKey(), main->windowIcon().cacheKey());
    }));
}

void TestMoreInfoWindow::boxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    // The two boxes stack: the upper one ends at 3105 twips, the lower one starts at 3120 with a
    // 15-twip gap, and 3120 + 2565 = 5685 is the window's height.
    QTest::newRow("txtInfo") << "txtInfo" << zelmora::twipsRect(0, 0, 9975, 3105) << zelmora::introductionText();
    QTest::newRow("txtInfoGrupos") << "txtInfoGrupos" << zelmora::twipsRect(0, 3120, 9975, 2565)
                                   << zelmora::groupsText();
}

// Each text at its place in its colours, and every line of it shown whole: the texts carry
// their own line breaks, and a line the box had to wrap would read as two.
void TestMoreInfoWindow::boxes()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QVERIFY(openInfo([&](QDialog *window) {
        auto *box = control<QPlainTextEdit>(window, name);
        QVERIFY(box);
        QCOMPARE(box->geometry(), place);
        // The stored texts carry CR LF pairs, while the box holds LF only.
        QCOMPARE(box->toPlainText(), guitest::crlfToLf(text));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(0x0E, 0x1F, 0x27));
        QCOMPARE(box->palette().color(QPalette::Text), QColor(0x80, 0xFF, 0xFF));
        QCOMPARE(box->font().family(), QStringLiteral("Arial"));
        QCOMPARE(box->font().pointSizeF(), 12.0);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // A maximum above zero means the text is longer than the box, so the always-on bar really
        // scrolls.
        QVERIFY(box->verticalScrollBar()->maximum() > 0);

        QTextDocument *document = box->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            // Asking for the block's rectangle lays the block out, so its layout has lines to
            // count.
            document->documentLayout()->blockBoundingRect(block);
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        }
    }));
}

void TestMoreInfoWindow::keysChangeNothing_data()
{
    using namespace guitest;
    QTest::addColumn<QString>("name");
    QTest::addColumn<Typing>("typing");
    for (const char *name : {"txtInfo", "txtInfoGrupos"}) {
        // Each box gets four ways of typing: plain characters, a key that deletes, a paste, and a
        // composed character from the input method.
        QTest::addRow("%s typing", name) << name << characters(QStringLiteral("xyz"));
        QTest::addRow("%s Backspace", name) << name << key(Qt::Key_Backspace);
        QTest::addRow("%s Ctrl+V", name) << name << key(Qt::Key_V, Qt::ControlModifier);
        QTest::addRow("%s dead key", name) << name << inputMethod(QStringLiteral("é"));
    }
}

void TestMoreInfoWindow::keysChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(guitest::Typing, typing);
    QVERIFY(openInfo([&](QDialog *window) {
        auto *box = control<QPlainTextEdit>(window, name);
        // Focus first, so the keys go to this box and not to the window.
        box->setFocus();
        const QString before = box->toPlainText();
        guitest::type(box, typing);
        QCOMPARE(box->toPlainText(), before);
        // Typing must not scroll the box either, for example by moving the cursor to the end.
        QCOMPARE(box->verticalScrollBar()->value(), 0);
    }));
}

void TestMoreInfoWindow::ctrlCCopiesTheMouseSelection()
{
    // Cleared first, so text left on the clipboard by an earlier run cannot pass the check.
    QApplication::clipboard()->clear();
    QVERIFY(openInfo([&](QDialog *window) {
        auto *box = control<QPlainTextEdit>(window, QStringLiteral("txtInfo"));
        box->setFocus();
        // Selects the opening words with the mouse, as a user would, before the copy.
        guitest::dragOverStart(box, QStringLiteral("A tabela"));
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    }));
    // Checked after the window has closed: the copied text stays on the clipboard.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("A tabela"));
}

void TestMoreInfoWindow::boxesScrollApart()
{
    QVERIFY(openInfo([&](QDialog *window) {
        QScrollBar *upper = control<QPlainTextEdit>(window, QStringLiteral("txtInfo"))->verticalScrollBar();
        QScrollBar *lower = control<QPlainTextEdit>(window, QStringLiteral("txtInfoGrupos"))->verticalScrollBar();
        // Clicks 3 pixels above the lower bar's bottom edge, where its down arrow lies, which
        // scrolls by one step.
        QTest::mouseClick(lower, Qt::LeftButton, Qt::NoModifier, QPoint(lower->width() / 2, lower->height() - 3));
        QVERIFY(lower->value() > 0);
        // The upper box must not follow the lower one.
        QCOMPARE(upper->value(), 0);
    }));
}

// The button switches the demo off; the window leaves the focus where the click put it.
void TestMoreInfoWindow::stopsTheDemoAndLeavesTheFocus()
{
    // The main window's timer named "tmp" drives the demo.
    auto *demo = control<QTimer>(main.get(), QStringLiteral("tmp"));
    // Started by hand, so the demo is running before the window opens.
    demo->start();
    bool stoppedWhileOpen = false;
    // Read inside the window, which proves the demo stopped before or during the opening and not
    // only at the close.
    QVERIFY(openInfo([&](QDialog *) { stoppedWhileOpen = !demo->isActive(); }));
    QVERIFY(stoppedWhileOpen);
    QVERIFY(!demo->isActive());
    // The click put the focus on cmdInfo, and it must still be there after the window closes.
    QCOMPARE(main->focusWidget(), cmdInfo);
}

// Builds the application and runs the private slots in the order they are declared.
QTEST_MAIN(TestMoreInfoWindow)
#include "tst_moreinfowindow.moc"
