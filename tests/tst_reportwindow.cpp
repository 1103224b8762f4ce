// The report window as the user meets it: opened with "Relatório", it shows the selected
// element as 25 lines of what the panels display, cannot be changed from the keyboard, copies a
// mouse selection with Ctrl+C, and hands the arrow keys back to the table when it closes.

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/secondarywindows/SecondaryWindows.h"
#include "widgets/StayOnTop.h"
#include "widgets/Twips.h"
#include "windows/ReportWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

using guitest::control;

// Qt Test fixture that shares one MainWindow across all its test functions. The window is built
// once in initTestCase and destroyed in cleanupTestCase. Each test that depends on the selected
// element calls select itself, because earlier tests leave the combo box wherever they set it.
class TestReportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this once before the first test function. If a check fails here, no test
    // function runs.
    void initTestCase();
    void cleanupTestCase();

    // QtTest runs reportOfTheSelectedElement once for each row added here, and the row's name
    // labels any failure.
    void reportOfTheSelectedElement_data();
    void reportOfTheSelectedElement();
    // Calls reportText directly with fixed values, so the joining of lines is checked without
    // opening a window.
    void linesJoinedByCrLf();
    void sameReportWhenOpenedAgain();
    void window();
    // Each row is one guitest::Typing sequence, which keysChangeNothing sends to the report's text
    // box.
    void keysChangeNothing_data();
    void keysChangeNothing();
    void ctrlCCopiesTheMouseSelection();
    void longLinesScrollSideways();
    void stopsTheDemoAndGivesTheTableTheFocus();
    void staysOnTopWhenAsked();

private:
    // The combo box index is the atomic number minus one. Hydrogen, 1, is index 0, and iron, 26,
    // is index 25.
    void select(int atomicNumber) { cmbN->setCurrentIndex(atomicNumber - 1); }
    // Opens the report with its button and runs `inspect` on the open window.
    bool openReport(const std::function<void(zelmora::ReportWindow *)> &inspect);

    // Owned by the fixture so that it lasts from initTestCase to cleanupTestCase across every test
    // function.
    std::unique_ptr<MainWindow> main;
    // cmbN and cmdRel are looked up by object name in initTestCase. They are non-owning pointers
    // into main and are valid only while main exists.
    QComboBox *cmbN = nullptr;
    QAbstractButton *cmdRel = nullptr;
};

// Shows the main window before looking up its controls. The final QVERIFY stops the whole run if
// either control is missing, since the tests set cmbN and click cmdRel.
void TestReportWindow::initTestCase()
{
    guitest::setUpApplication();
    main = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(main.get()));
    cmbN = control<QComboBox>(main.get(), QStringLiteral("cmbN"));
    cmdRel = control<QAbstractButton>(main.get(), QStringLiteral("cmdRel"));
    QVERIFY(cmbN && cmdRel);
}

// Destroys the main window explicitly after the last test function, instead of leaving it to the
// fixture's destructor.
void TestReportWindow::cleanupTestCase() { main.reset(); }

// The watch is created before the click, so it is in place when the modal report appears. The
// callback only records values or runs checks. Callers read what it recorded after the click
// returns and QVERIFY the returned handled() result, so a report that never opened fails the
// caller's check.
bool TestReportWindow::openReport(const std::function<void(zelmora::ReportWindow *)> &inspect)
{
    guitest::ModalWatch watch([&](QWidget *dialog) {
        // A QVERIFY inside this lambda returns from the lambda only. A dialog that is not a
        // ReportWindow records a failure and skips inspect, and openReport still returns normally.
        auto *report = qobject_cast<zelmora::ReportWindow *>(dialog);
        QVERIFY(report);
        inspect(report);
    });
    QTest::mouseClick(cmdRel, Qt::LeftButton);
    return watch.handled();
}

// The whole column is true for hydrogen and iron, so all 25 shown lines must match. Helium lists
// only its first 16 lines, and only those are compared.
void TestReportWindow::reportOfTheSelectedElement_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QStringList>("lines"); // every line, or the first ones and some later ones
    QTest::addColumn<bool>("whole");

    // The line order here is the order the report uses. Decimals use a comma, and the name carries
    // its atomic number padded to three digits.
    QTest::newRow("hydrogen") << 1
                              << QStringList{
                                     "Nome = Hidrogênio - 001",
                                     "Símbolo = H",
                                     "CAS-ID = 1333-74-0",
                                     "Número Atômico = 1",
                                     "Massa Atômica (!) = 1,00794(7)",
                                     "Camadas = 1",
                                     "Configuração Eletrônica = 1s1",
                                     "Orbital = 1s1",
                                     "Fusão = -259,14 °C",
                                     "Ebulição = -252,87 °C",
                                     "Densidade (!) = 0,0899 g/L",
                                     "Raio Covalente = 0,32 Å",
                                     "Raio Iônico = H\u2212 2,08 Å",
                                     "Raio Atômico = 0,79 Å",
                                     "Volume Atômico = 14,1 cm³/mol",
                                     "Eletronegatividade = 2,20",
                                     "1ª E. de Ionização = 13,598 eV",
                                     "Condutividade Elét. = ---",
                                     "Origem do Nome = Do grego Hydro e Genes, 'gerador de água'",
                                     "Descoberto por / Descoberto em = Henry Cavendish / 1766",
                                     "Nome em Inglês = Hydrogen",
                                     "Rede Cristalina = Hexagonal Compacta",
                                     "Estado às CNTP (!) = Gasoso",
                                     "Origem = Natural",
                                     "Nome em Espanhol = Hidrógeno",
                                 }
                              << true;
    // Iron has two ionic radii on one line, sharing a single trailing unit after the second value.
    QTest::newRow("iron: both units") << 26
                                      << QStringList{
                                             "Nome = Ferro - 026",
                                             "Símbolo = Fe",
                                             "CAS-ID = 7439-89-6",
                                             "Número Atômico = 26",
                                             "Massa Atômica (!) = 55,845(2)",
                                             "Camadas = 2,8,14,2",
                                             "Configuração Eletrônica = [Ar] 3d6,4s2",
                                             "Orbital = 3d6",
                                             "Fusão = 1535 °C",
                                             "Ebulição = 2750 °C",
                                             "Densidade (!) = 7,86 g/cm³",
                                             "Raio Covalente = 1,17 Å",
                                             "Raio Iônico = Fe2+ 0,76; Fe3+ 0,64 Å",
                                             "Raio Atômico = 1,26 Å",
                                             "Volume Atômico = 7,1 cm³/mol",
                                             "Eletronegatividade = 1,83",
                                             "1ª E. de Ionização = 7,87 eV",
                                             "Condutividade Elét. = 11,2 E6/ohms/m",
                                             "Origem do Nome = ---",
                                             "Descoberto por / Descoberto em = Na Antiguidade",
                                             "Nome em Inglês = Iron",
                                             "Rede Cristalina = Cúbica de Corpo Centrado",
                                             "Estado às CNTP (!) = Sólido",
                                             "Origem = Natural",
                                             "Nome em Espanhol = Hierro",
                                         }
                                      << true;
    // No data: "---" without the units.
    QTest::newRow("helium: no radius, no conductivity")
        << 2
        << QStringList{"Nome = Hélio - 002", "Símbolo = He", "CAS-ID = 7440-59-7", "Número Atômico = 2",
                       "Massa Atômica (!) = 4,002602(2)", "Camadas = 2", "Configuração Eletrônica = 1s2",
                       "Orbital = 1s2", "Fusão = -272 °C a 26 atm", "Ebulição = -268,93 °C",
                       "Densidade (!) = 0,1785 g/L", "Raio Covalente = ---", "Raio Iônico = ---",
                       "Raio Atômico = ---", "Volume Atômico = 31,8 cm³/mol", "Eletronegatividade = ---"}
        << false;
}

// The shown text is split on '\n'. A 25-line report gives exactly 25 pieces because no line break
// follows the last line.
void TestReportWindow::reportOfTheSelectedElement()
{
    QFETCH(int, atomicNumber);
    QFETCH(QStringList, lines);
    QFETCH(bool, whole);
    select(atomicNumber);

    QString shown;
    QString caption;
    // The values are copied out and compared after openReport returns. A QCOMPARE inside the
    // callback would return only from the lambda and would not stop this test function.
    QVERIFY(openReport([&](zelmora::ReportWindow *window) {
        shown = control<QPlainTextEdit>(window, QStringLiteral("txtRel"))->toPlainText();
        caption = window->windowTitle();
    }));

    const QStringList shownLines = shown.split(QLatin1Char('\n'));
    // All three rows expect 25 lines, including helium, whose expected list is shorter.
    QCOMPARE(shownLines.size(), 25);
    if (whole)
        QCOMPARE(shownLines, lines);
    else
        QCOMPARE(shownLines.mid(0, lines.size()), lines);
    // mid(7) removes the seven characters "Nome = ". For hydrogen the expected title is " Zelmora
    // - Dados do elemento: Hidrogênio - 001", including the leading space.
    QCOMPARE(caption, QStringLiteral(" Zelmora - Dados do elemento: ") + lines.first().mid(7));
}

// The lines are joined by CR LF, with none after the last.
void TestReportWindow::linesJoinedByCrLf()
{
    // The pairs are label and value, and each becomes a "label = value" line after the three fixed
    // lines. Here that gives 5 lines joined by 4 CR LF pairs.
    const std::pair<QString, QString> boxes[] = {
        {QStringLiteral("Número Atômico"), QStringLiteral("26")},
        {QStringLiteral("Raio Iônico"), QStringLiteral("Fe2+ 0,76; Fe3+ 0,64 Å")},
    };
    QCOMPARE(zelmora::reportText(QStringLiteral("Ferro - 026"), QStringLiteral("Fe"), QStringLiteral("7439-89-6"),
                                 boxes),
             QStringLiteral("Nome = Ferro - 026\r\nSímbolo = Fe\r\nCAS-ID = 7439-89-6\r\nNúmero Atômico = 26\r\n"
                            "Raio Iônico = Fe2+ 0,76; Fe3+ 0,64 Å"));
    // With no pairs, only the three fixed lines remain and no CR LF follows the last one.
    QCOMPARE(zelmora::reportText(QStringLiteral("Hélio - 002"), QStringLiteral("He"), QStringLiteral("---"), {}),
             QStringLiteral("Nome = Hélio - 002\r\nSímbolo = He\r\nCAS-ID = ---"));
}

// Opens oxygen (8) twice. If text were appended on the second opening, the two texts would differ
// or the line count would exceed 25.
void TestReportWindow::sameReportWhenOpenedAgain()
{
    select(8);
    QString first;
    QString second;
    const auto shown = [](zelmora::ReportWindow *window) {
        return control<QPlainTextEdit>(window, QStringLiteral("txtRel"))->toPlainText();
    };
    QVERIFY(openReport([&](zelmora::ReportWindow *window) { first = shown(window); }));
    QVERIFY(openReport([&](zelmora::ReportWindow *window) { second = shown(window); }));
    QCOMPARE(second, first);
    QCOMPARE(second.split(QLatin1Char('\n')).size(), 25);
}

// All checks run inside the callback because the report exists only while it is open.
void TestReportWindow::window()
{
    QVERIFY(openReport([&](zelmora::ReportWindow *window) {
        QCOMPARE(window->objectName(), QStringLiteral("frm3"));
        QVERIFY(window->isModal());
        // twipsSize converts the width and height, given in twips, into the pixel size the window
        // must have.
        QCOMPARE(window->size(), zelmora::twipsSize(8715, 4875));
        // A minimum equal to the maximum means the user cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal cache keys mean the report carries a copy of the main window's icon, not merely a
        // similar image.
        QCOMPARE(window->windowIcon().cacheKey(), main->windowIcon().cacheKey());

        auto *box = control<QPlainTextEdit>(window, QStringLiteral("txtRel"));
        QVERIFY(box);
        // The text box covers the whole client area of the window, with no margin.
        QCOMPARE(box->geometry(), window->rect());
        QCOMPARE(box->palette().color(QPalette::Base), QColor(0x00, 0x11, 0x22));
        QCOMPARE(box->palette().color(QPalette::Text), QColor(0x00, 0xFF, 0xFF));
        QCOMPARE(box->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(box->font().pointSizeF(), 12.0);

        // Centred on the screen.
        const QRect screen = window->screen()->availableGeometry();
        // A one-pixel tolerance allows for rounding when the spare screen space is an odd number
        // of pixels.
        QVERIFY(qAbs(window->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 1);
    }));
}

// The last row delivers "ã" as an input-method commit, which is how a dead key followed by a
// arrives.
void TestReportWindow::keysChangeNothing_data()
{
    using namespace guitest;
    QTest::addColumn<Typing>("typing");
    QTest::newRow("typing") << characters(QStringLiteral("abc 12"));
    QTest::newRow("Delete") << key(Qt::Key_Delete);
    QTest::newRow("Backspace") << key(Qt::Key_Backspace);
    QTest::newRow("Enter") << key(Qt::Key_Return);
    QTest::newRow("Ctrl+V") << key(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("Ctrl+X") << key(Qt::Key_X, Qt::ControlModifier);
    QTest::newRow("dead key, then a") << inputMethod(QStringLiteral("ã"));
}

// The clipboard is preset to "COLADO". A working Ctrl+V would then show up in the text, and a
// working Ctrl+X would replace the clipboard, which is checked after the report closes.
void TestReportWindow::keysChangeNothing()
{
    QFETCH(guitest::Typing, typing);
    select(26);
    QApplication::clipboard()->setText(QStringLiteral("COLADO"));
    QVERIFY(openReport([&](zelmora::ReportWindow *window) {
        auto *box = control<QPlainTextEdit>(window, QStringLiteral("txtRel"));
        // Focus is given to the box so that the keys reach it and not some other widget.
        box->setFocus();
        const QString before = box->toPlainText();
        const int cursorBefore = box->textCursor().position();
        guitest::type(box, typing);
        QCOMPARE(box->toPlainText(), before);
        // The cursor position and the absence of a selection show that the keys also neither moved
        // the cursor nor selected text.
        QCOMPARE(box->textCursor().position(), cursorBefore);
        QVERIFY(!box->textCursor().hasSelection());
        // A value of 0 means no key, Enter included, scrolled the text down.
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QVERIFY(window->isVisible()); // no key closes it either
    }));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("COLADO"));
}

// The clipboard is cleared first, so "Nome" can only get there through the Ctrl+C sent to the
// report.
void TestReportWindow::ctrlCCopiesTheMouseSelection()
{
    select(26);
    QApplication::clipboard()->clear();
    QVERIFY(openReport([&](zelmora::ReportWindow *window) {
        auto *box = control<QPlainTextEdit>(window, QStringLiteral("txtRel"));
        box->setFocus();
        // Drags the mouse over the first word of the text. The next check confirms the selection
        // is exactly "Nome" before the copy.
        guitest::dragOverStart(box, QStringLiteral("Nome"));
        QCOMPARE(box->textCursor().selectedText(), QStringLiteral("Nome"));
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    }));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Nome"));
}

// NoWrap keeps each report line as one block, so the count is 25. The long line then needs a
// horizontal scroll bar, and a vertical maximum above 0 shows the 25 lines do not fit in the box's
// height.
void TestReportWindow::longLinesScrollSideways()
{
    select(1); // its name origin is the longest line
    QVERIFY(openReport([&](zelmora::ReportWindow *window) {
        auto *box = control<QPlainTextEdit>(window, QStringLiteral("txtRel"));
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(box->document()->blockCount(), 25);
        QVERIFY(box->horizontalScrollBar()->isVisible());
        QVERIFY(box->verticalScrollBar()->isVisible());
        QVERIFY(box->verticalScrollBar()->maximum() > 0);
    }));
}

// The timer is started first so that stopping it is observable. It is checked both while the
// report is open and after it closes. QTRY_COMPARE keeps polling because the focus moves to the
// table through events processed after the dialog closes.
void TestReportWindow::stopsTheDemoAndGivesTheTableTheFocus()
{
    auto *demo = control<QTimer>(main.get(), QStringLiteral("tmp"));
    QWidget *table = control(main.get(), QStringLiteral("pctTabela"));
    demo->start();
    bool demoStoppedWhileOpen = false;
    QVERIFY(openReport([&](zelmora::ReportWindow *) { demoStoppedWhileOpen = !demo->isActive(); }));
    QVERIFY(demoStoppedWhileOpen);
    QVERIFY(!demo->isActive());
    QTRY_COMPARE(main->focusWidget(), table);
}

// The window can be made to stay above the others from outside, loaded hidden or open, and
// released again; an open window stays open while it changes.
void TestReportWindow::staysOnTopWhenAsked()
{
    // Created directly and never shown. The unique_ptr deletes it at the end of the function,
    // which removes it from main's children.
    auto hidden = std::make_unique<zelmora::ReportWindow>(main.get());
    QVERIFY(!zelmora::staysOnTop(hidden.get()));
    hidden->setStaysOnTop(true);
    QVERIFY(hidden->windowFlags() & Qt::WindowStaysOnTopHint);
    // QWidget::setWindowFlags hides a widget that is shown. This check and the open-window case
    // below confirm setStaysOnTop leaves a hidden window hidden and an open one open.
    QVERIFY(!hidden->isVisible());
    hidden->setStaysOnTop(false);
    QVERIFY(!(hidden->windowFlags() & Qt::WindowStaysOnTopHint));

    bool stayedOpen = false;
    QVERIFY(openReport([&](zelmora::ReportWindow *window) {
        window->setStaysOnTop(true);
        // Processes pending events so the flag change reaches the native window before
        // windowHandle()->flags() is read.
        QCoreApplication::processEvents();
        // Checks that the report is both still visible and still the active modal widget, so it
        // was not reopened in some other form.
        stayedOpen = window->isVisible() && QApplication::activeModalWidget() == window;
        QVERIFY(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(zelmora::staysOnTop(window));
    }));
    QVERIFY(stayedOpen);
}

// QTEST_MAIN supplies main(), which creates the application object before the fixture runs
// initTestCase.
QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
