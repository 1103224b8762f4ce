// Moving the selection: arrow keys on the table canvas (every rule of the grid and its edges),
// the step buttons, mouse presses on the cells, the focus going back to the table, and the
// element list refusing typed text.

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/TableGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using guitest::control;

// These types become test-data columns, which Qt can only hold for declared metatypes.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// 0 is no atomic number, so it can mean "no move" without clashing with a real element.
constexpr int kStays = 0; // expected "atomic number": the selection does not move

// Up and Down written out as tables of ranges: the ranges are tried in order, the first that
// holds decides; an atomic number in none of them does not move.
struct Move {
    // first and last are atomic numbers, both included; offset is added to the number when it
    // falls in the range.
    int first;
    int last;
    int offset;
};
// Example: Ce (58) is in 58..71 and goes to 104; Hf (72) goes to 40; La (57) lies in no range and
// stays.
constexpr Move kUpRanges[] = {{58, 71, +46}, {72, 118, -32}, {31, 56, -18}, {10, 20, -8}, {3, 3, -2}};
// Example: Rf (104) goes to 58, Zr (40) to 72, Al (13) to 31; Y (39), 87..103 and 118 lie in no
// range and stay.
constexpr Move kDownRanges[] = {{104, 117, -46}, {40, 86, +32}, {13, 38, +18}, {2, 12, +8}, {1, 1, +2}};

template <std::size_t N>
int rangeMove(const Move (&moves)[N], int atomicNumber)
{
    // The first range holding the number decides; the ranges are disjoint, so order only affects
    // which is tried first.
    for (const Move &move : moves)
        if (atomicNumber >= move.first && atomicNumber <= move.last)
            return atomicNumber + move.offset;
    return kStays;
}

// Turns an optional zero-based cell index into an atomic number, with an empty result meaning
// kStays.
int asAtomicNumber(std::optional<int> cellIndex) { return cellIndex ? *cellIndex + 1 : kStays; }

} // namespace

// The navigation slots share one window; each test selects its own starting element first, so none
// depends on where an earlier one left the selection.
class TestMainWindowNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void verticalMovesAreTheRangeTables();
    void arrowKeys_data();
    void arrowKeys();
    void stepButtons_data();
    void stepButtons();
    void cellPress_data();
    void cellPress();
    void reselectingKeepsTheHighlight();
    void arrowsActAtOnceAfterAPress();
    void elementListRefusesTyping();

private:
    void select(int atomicNumber);
    // Current list index plus one gives the selected atomic number.
    int selected() const { return cmbN->currentIndex() + 1; }
    // Asks the table, not the list, so it shows that the selection handler ran.
    bool highlighted(int atomicNumber) const { return pctTabela->cellHighlighted(atomicNumber - 1); }
    QPoint inCell(int atomicNumber) const { return pctTabela->cellRect(atomicNumber - 1).center(); }

    std::unique_ptr<MainWindow> window;
    QComboBox *cmbN = nullptr;
    zelmora::PeriodicTable *pctTabela = nullptr;
};

void TestMainWindowNavigation::initTestCase()
{
    guitest::setUpApplication();
    window = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(window.get()));
    cmbN = control<QComboBox>(window.get(), QStringLiteral("cmbN"));
    pctTabela = control<zelmora::PeriodicTable>(window.get(), QStringLiteral("pctTabela"));
    QVERIFY(cmbN && pctTabela);
}

void TestMainWindowNavigation::cleanupTestCase() { window.reset(); }

void TestMainWindowNavigation::select(int atomicNumber)
{
    // The check right after shows the selection took before any key or click is sent.
    cmbN->setCurrentIndex(atomicNumber - 1);
    QCOMPARE(selected(), atomicNumber);
}

// The moves come from the grid's places alone; they must be exactly the range tables.
void TestMainWindowNavigation::verticalMovesAreTheRangeTables()
{
    // "Up 58 -> 104" per element and key: a failure names the element.
    QStringList moves, tabled;
    // Each move is written as a line such as "Up 58 -> 104", so a mismatch names the key and
    // element.
    const auto line = [](const char *key, int from, int to) { return QStringLiteral("%1 %2 -> %3").arg(key).arg(from).arg(to); };
    // Goes through all 118 elements for both keys, taking the grid's answers next to the range
    // tables' answers.
    for (int z = 1; z <= MainWindow::kCellCount; ++z) {
        moves << line("Up", z, asAtomicNumber(zelmora::grid::cellAbove(z - 1)))
              << line("Down", z, asAtomicNumber(zelmora::grid::cellBelow(z - 1)));
        tabled << line("Up", z, rangeMove(kUpRanges, z)) << line("Down", z, rangeMove(kDownRanges, z));
    }
    // Comparing the two whole lists reports the first line where they differ.
    QCOMPARE(moves, tabled);
    // Indices just outside the table, -1 and kCellCount, must have no cell above or below.
    QVERIFY(!zelmora::grid::cellAbove(-1) && !zelmora::grid::cellBelow(MainWindow::kCellCount));
}

void TestMainWindowNavigation::arrowKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("to");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    struct Row {
        const char *name;
        int from;
        Qt::Key key;
        int to;
    };
    const Row rows[] = {
        // Up, one row per rule and its ends.
        {"Up Ce -> Rf (into period 7)", 58, Qt::Key_Up, 104},
        {"Up Lu -> Ts", 71, Qt::Key_Up, 117},
        {"Up Hf -> Zr", 72, Qt::Key_Up, 40},
        {"Up Og -> Rn", 118, Qt::Key_Up, 86},
        {"Up Ac -> La", 89, Qt::Key_Up, 57},
        {"Up Ga -> Al", 31, Qt::Key_Up, 13},
        {"Up Ba -> Sr", 56, Qt::Key_Up, 38},
        {"Up Ne -> He", 10, Qt::Key_Up, 2},
        {"Up Ca -> Mg", 20, Qt::Key_Up, 12},
        {"Up Li -> H", 3, Qt::Key_Up, 1},
        {"Up H stays", 1, Qt::Key_Up, kStays},
        {"Up He stays", 2, Qt::Key_Up, kStays},
        {"Up Be stays", 4, Qt::Key_Up, kStays},
        {"Up F stays", 9, Qt::Key_Up, kStays},
        {"Up Sc stays", 21, Qt::Key_Up, kStays},
        {"Up Zn stays", 30, Qt::Key_Up, kStays},
        {"Up La stays (marker above)", 57, Qt::Key_Up, kStays},
        // Down.
        {"Down Rf -> Ce (into the lanthanides)", 104, Qt::Key_Down, 58},
        {"Down Ts -> Lu", 117, Qt::Key_Down, 71},
        {"Down Zr -> Hf", 40, Qt::Key_Down, 72},
        {"Down La -> Ac", 57, Qt::Key_Down, 89},
        {"Down Rn -> Og", 86, Qt::Key_Down, 118},
        {"Down Al -> Ga", 13, Qt::Key_Down, 31},
        {"Down Sr -> Ba", 38, Qt::Key_Down, 56},
        {"Down He -> Ne", 2, Qt::Key_Down, 10},
        {"Down Mg -> Ca", 12, Qt::Key_Down, 20},
        {"Down H -> Li", 1, Qt::Key_Down, 3},
        {"Down Y stays (marker below)", 39, Qt::Key_Down, kStays},
        {"Down Fr stays", 87, Qt::Key_Down, kStays},
        {"Down Lr stays", 103, Qt::Key_Down, kStays},
        {"Down Og stays", 118, Qt::Key_Down, kStays},
        // Left and Right follow the atomic number, without wrapping.
        {"Right H -> He", 1, Qt::Key_Right, 2},
        {"Right Ba -> La", 56, Qt::Key_Right, 57},
        {"Right Ts -> Og", 117, Qt::Key_Right, 118},
        {"Right Og stays", 118, Qt::Key_Right, kStays},
        {"Left He -> H", 2, Qt::Key_Left, 1},
        {"Left Hf -> Lu", 72, Qt::Key_Left, 71},
        {"Left H stays", 1, Qt::Key_Left, kStays},
        // Other keys do nothing.
        {"Home", 26, Qt::Key_Home, kStays},
        {"Page Down", 26, Qt::Key_PageDown, kStays},
        {"Enter", 26, Qt::Key_Return, kStays},
        {"letter", 26, Qt::Key_F, kStays},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.from << row.key << none << row.to;
    // Shift does not change any move.
    QTest::newRow("Shift+Up Li -> H") << 3 << Qt::Key_Up << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::newRow("Shift+Down Zr -> Hf") << 40 << Qt::Key_Down << Qt::KeyboardModifiers(Qt::ShiftModifier) << 72;
    QTest::newRow("Shift+Right Fe -> Co") << 26 << Qt::Key_Right << Qt::KeyboardModifiers(Qt::ShiftModifier) << 27;
    QTest::newRow("Shift+Left Fe -> Mn") << 26 << Qt::Key_Left << Qt::KeyboardModifiers(Qt::ShiftModifier) << 25;
}

void TestMainWindowNavigation::arrowKeys()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, to);
    select(from);
    // The key goes straight to the table canvas, whatever holds the focus.
    QTest::keyClick(pctTabela, key, modifiers);
    // For kStays rows the selection must still be at the start.
    const int expected = to == kStays ? from : to;
    QCOMPARE(selected(), expected);
    // The highlight must follow the move as well as the list index.
    QVERIFY(highlighted(expected)); // the move went through the selection handler
}

void TestMainWindowNavigation::stepButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("next from H") << "cmdP" << 1 << 2;
    QTest::newRow("next from Ts") << "cmdP" << 117 << 118;
    // Stepping past either end does nothing: the next of 118 and the previous of 1 stay put.
    QTest::newRow("next from Og stays") << "cmdP" << 118 << 118;
    QTest::newRow("previous from Og") << "cmdA" << 118 << 117;
    QTest::newRow("previous from He") << "cmdA" << 2 << 1;
    QTest::newRow("previous from H stays") << "cmdA" << 1 << 1;
}

void TestMainWindowNavigation::stepButtons()
{
    QFETCH(QString, button);
    QFETCH(int, from);
    QFETCH(int, to);
    select(from);
    QTest::mouseClick(control<QAbstractButton>(window.get(), button), Qt::LeftButton);
    QCOMPARE(selected(), to);
    QVERIFY(highlighted(to));
}

void TestMainWindowNavigation::cellPress_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("atomicNumber");
    QTest::newRow("left button") << Qt::LeftButton << 26;
    QTest::newRow("right button") << Qt::RightButton << 79;
    QTest::newRow("middle button") << Qt::MiddleButton << 1;
    QTest::newRow("left on an actinide") << Qt::LeftButton << 92;
}

void TestMainWindowNavigation::cellPress()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, atomicNumber);
    // Starts from another element so the press has something to change.
    select(atomicNumber == 50 ? 51 : 50);
    // The focus is put elsewhere first, so the later focus check shows the press itself moved it
    // to the table.
    control(window.get(), QStringLiteral("txtBusca"))->setFocus(); // somewhere else first
    QTest::mousePress(pctTabela, button, Qt::NoModifier, inCell(atomicNumber));
    // Any of the three buttons selects on the press, before the release.
    QCOMPARE(selected(), atomicNumber); // on the press already
    QCOMPARE(QApplication::focusWidget(), pctTabela);
    QTest::mouseRelease(pctTabela, button, Qt::NoModifier, inCell(atomicNumber));
    QCOMPARE(selected(), atomicNumber);
    QCOMPARE(QApplication::focusWidget(), pctTabela);
}

void TestMainWindowNavigation::reselectingKeepsTheHighlight()
{
    select(26);
    // Clicking the element that is already selected must not clear its highlight or its frame.
    QTest::mouseClick(pctTabela, Qt::LeftButton, Qt::NoModifier, inCell(26));
    QVERIFY(highlighted(26));
    QVERIFY(pctTabela->selectionRect().contains(pctTabela->cellRect(25)));
    QCOMPARE(control<QLabel>(window.get(), QStringLiteral("lblSimb"))->text(), QStringLiteral("Fe"));
}

void TestMainWindowNavigation::arrowsActAtOnceAfterAPress()
{
    // The keys go wherever the focus is, as a user's would.
    QTest::mouseClick(pctTabela, Qt::LeftButton, Qt::NoModifier, inCell(26));
    // Down from Fe (26) is in 13..38, so 26 + 18 = 44; Right then gives 45.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(selected(), 44);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(selected(), 45);
    // A step button does not take the focus from the table.
    QTest::mouseClick(control<QAbstractButton>(window.get(), QStringLiteral("cmdP")), Qt::LeftButton);
    // cmdP has moved the selection to 46; Up is in 31..56, so 46 - 18 = 28, which shows the table
    // still held the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(selected(), 28);
}

void TestMainWindowNavigation::elementListRefusesTyping()
{
    select(26);
    cmbN->setFocus();
    // Typed letters and digits must not move the list or change its text.
    QTest::keyClicks(cmbN, QStringLiteral("Hh1"));
    QCOMPARE(selected(), 26);
    QCOMPARE(cmbN->currentText(), QStringLiteral("Ferro - 026"));

    // Its edit field takes no typing and no paste, but its text can be copied.
    QLineEdit *field = cmbN->lineEdit();
    QVERIFY(field);
    // The clipboard holds an item text, so a working paste would change the field.
    QGuiApplication::clipboard()->setText(QStringLiteral("Hélio - 002"));
    QTest::keyClicks(field, QStringLiteral("zz"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Return);
    // Composed input through an input method is refused as well.
    guitest::type(field, guitest::inputMethod(QStringLiteral("ã"))); // "~" then "a" on a Brazilian keyboard
    QCOMPARE(cmbN->currentText(), QStringLiteral("Ferro - 026"));
    // Return in an editable QComboBox would normally add the typed text as an item; 118 items
    // shows nothing was added.
    QCOMPARE(cmbN->count(), 118);
    QCOMPARE(selected(), 26);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    // Copying still works: the selected field text reaches the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ferro - 026"));

    // The list's own keys still select, as a click does.
    QTest::keyClick(cmbN, Qt::Key_Down);
    // Down on the list moves to the next element, 27, and the highlight follows.
    QCOMPARE(selected(), 27);
    QVERIFY(highlighted(27));
}

QTEST_MAIN(TestMainWindowNavigation)
#include "tst_mainwindow_navigation.moc"
