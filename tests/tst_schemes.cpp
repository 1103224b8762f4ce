// Colour schemes as the user meets them: the sorted scheme list, every scheme's cell colours,
// legend and caption, the step buttons, the legend swatches and the start-up result.
// What the legend captions say is checked in tst_legend.

#include "elementdata/ElementData.h"
#include "mainwindow/AppSetup.h"
#include "widgets/Palette.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/SchemeTable.h"
#include "widgets/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <random>

using namespace ElementData;
using zelmora::PeriodicTable;

namespace {

// Positions 0 to 25 of the list index kSortedNames directly, and eachScheme wraps its first choice
// with this count, so position 25 chooses 0 first.
constexpr int kSchemes = 26;    // the sorted ones; the value schemes follow them (tst_valueschemes)
// startUp and strip both expect this many items in the list, so 37 - 26 = 11 entries follow the
// sorted names.
constexpr int kAllSchemes = 37;
// Used in eachScheme_data for schemes that show no legend panel; eachScheme turns it into an empty
// list of visible panels.
constexpr int kNoLegend = -1;
// Index 20 of kSortedNames is "Propriedades (Resumo)". Start-up selects it, and tests that change
// the shared window come back to it.
constexpr int kSummaryPosition = 20;
constexpr ColorValue kNoClass = 0xD1C9B8; // what a scheme paints outside all of its classes

// The list in its sorted order, as the user sees it.
const char *const kSortedNames[kSchemes] = {
    "Actinídeos", "Aluminoides", "Blocos s, p, d, f", "Calcogênios", "Carbonoides",
    "Condutividade Térmica a 300 K", "Data da Descoberta", "Efeito Biológico", "Estado a 25 °C",
    "Estado a 700 °C", "Gases Nobres", "Halogênios", "Lantanídeos", "Metais Alcalinos",
    "Metais Alcalino-Terrosos", "Metais das Terras Raras", "Metais para Moeda", "Não Metais (Ametais)",
    "Nitrogenoides (Pnicogênios)", "Número Atômico", "Propriedades (Resumo)", "Raio Atômico",
    "Rede Cristalina", "Semimetais (Metaloides) - (ANTIGA)", "Supercondutores em Baixas Temperaturas",
    "Transférmios",
};

// The colours the cells open with, one row per colour; "a–b" is a to b, both included.
struct StartColor {
    ColorValue color;
    // A comma-separated list of single numbers and en-dash ranges, read by atomicNumbers(); the
    // string is UTF-8 because the dash is not ASCII.
    const char *atomicNumbers;
};
// initTestCase checks that these rows name each element exactly once; an element in no row or in
// two rows fails there.
constexpr StartColor kStartColors[] = {
    {0xFFFFFF, "1"},
    {0x00D189, "2, 10, 18, 36, 54, 86"},
    {0xDA8536, "3, 11, 19, 37, 55, 87"},
    {0xE8A44F, "4, 12, 20, 38, 56, 88"},
    {0x00CCFF, "5–7, 14, 15, 33"},
    {0x99A8FF, "8, 16, 34, 52"},
    {0xC4C2FF, "9, 17, 35, 53, 85"},
    {0xEE9944, "13, 31, 32, 49–51, 81–84, 114–116"},
    {0xFFBB66, "21–30, 39–48, 72–80, 104–112"},
    {0x50EEFF, "57–71"},
    {0x5E8BAD, "89–103"},
    {0xEF9A45, "113"},
    {0xC0C0C0, "117, 118"},
};

// Splits on commas, trims each item and splits it on the en dash. A single number gives one end
// twice and so appends just itself, while "49–51" appends 49, 50 and 51. A reversed range appends
// nothing.
QList<int> atomicNumbers(const char *list)
{
    QList<int> numbers;
    for (const QString &item : QString::fromUtf8(list).split(QLatin1Char(','))) {
        // Only U+2013 separates a range. With a plain hyphen, "5-7" stays whole, toInt() returns
        // 0, and 0 is appended.
        const QStringList ends = item.trimmed().split(QChar(0x2013)); // en dash
        for (int z = ends.first().toInt(); z <= ends.last().toInt(); ++z)
            numbers.append(z);
    }
    return numbers;
}

// Colours 0x00BBGGRR by cell index (atomic number - 1).
using CellColors = QMap<int, uint>;

// Keys are atomic number minus one. If a number sits in two rows, QMap::insert keeps the later
// row's colour, which is why initTestCase also counts the listed numbers.
CellColors startColors()
{
    CellColors colors;
    for (const StartColor &row : kStartColors)
        for (int z : atomicNumbers(row.atomicNumbers))
            colors.insert(z - 1, row.color);
    return colors;
}

// Calls the scheme's colour function with atomic numbers 1 to kElementCount and stores each result
// under cell index i, so cell 0 gets function(1).
CellColors byAtomicNumber(ColorValue (*function)(std::int16_t))
{
    CellColors colors;
    for (int i = 0; i < kElementCount; ++i)
        colors.insert(i, function(std::int16_t(i + 1)));
    return colors;
}

// Unlike byAtomicNumber, this passes the cell index i itself, counting from 0, to
// ColorCrystalLattice.
CellColors latticeColors()
{
    CellColors colors;
    for (int i = 0; i < kElementCount; ++i)
        colors.insert(i, ColorCrystalLattice(std::int16_t(i)));
    return colors;
}

// Upper-case hex padded to at least six digits: 0xFF prints as "0x0000FF". That way two colours
// compare as equal-length strings.
QString hex(uint color) { return QStringLiteral("0x") + QString::number(color, 16).toUpper().rightJustified(6, u'0'); }

// "lbl_i 0xBBGGRR" per cell: a failing comparison names the first cell that differs.
QStringList described(const CellColors &colors)
{
    // QMap iterates in ascending key order, so the lines run from cell 0 upward and both sides of
    // a comparison line up.
    QStringList lines;
    for (auto it = colors.begin(); it != colors.end(); ++it)
        lines.append(QStringLiteral("lbl_%1 %2").arg(it.key()).arg(hex(it.value())));
    return lines;
}

// "0x…, 0x…" in ascending order: a failing comparison prints both sets in full.
QString sortedHex(const QSet<uint> &colors)
{
    // QSet iteration order is unspecified, so the colours are sorted first; equal sets then always
    // give equal strings.
    QList<uint> sorted(colors.begin(), colors.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList lines;
    for (uint color : sorted)
        lines.append(hex(color));
    return lines.join(QStringLiteral(", "));
}

// Zero-pads to two digits (5 becomes "05"), so the data tags of eachScheme list in position order.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

// The slots share one shown MainWindow created in initTestCase. Each test selects its scheme
// through choose() instead of relying on what an earlier test left. startUp and
// namesStaySortedWhateverTheOrderAdded build their own widgets.
class TestSchemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void startUp();
    void namesStaySortedWhateverTheOrderAdded();
    void storedPositionsAreTheCollatorsOrder();
    void strip();
    void typingIntoTheListIsBlocked();

    void eachScheme_data();
    void eachScheme();
    void legendExplainsThePaintedColours_data();
    void legendExplainsThePaintedColours();
    void swatchShowsItsClassColour_data();
    void swatchShowsItsClassColour();
    void choosingTheAppliedSchemeChangesNothing();
    void stepButtons_data();
    void stepButtons();
    void legendClicks_data();
    void legendClicks();

private:
    // The list is looked up by object name on every call; initTestCase verifies it exists before
    // any test uses it.
    QComboBox *schemeList() const { return m_window->findChild<QComboBox *>(QStringLiteral("cmbTab")); }
    PeriodicTable *cells() const { return table(m_window.get()); }
    // Static so that startUp can apply it to its own local window as well as to m_window.
    static PeriodicTable *table(const QWidget *window)
    {
        return window->findChild<PeriodicTable *>(QStringLiteral("pctTabela"));
    }
    CellColors paintedColors() const { return paintedColors(m_window.get()); }
    // Reads cellBackColor for every one of the kElementCount cells, keyed by cell index like the
    // expected maps.
    static CellColors paintedColors(const QWidget *window);
    static QList<int> visibleLegends(const QWidget *window);
    void choose(int position);

    // Owned here and destroyed in cleanupTestCase, which runs inside qExec while the QApplication
    // in main still exists.
    std::unique_ptr<MainWindow> m_window;
};

void TestSchemes::initTestCase()
{
    // The start-up table gives every element exactly one colour.
    qsizetype listed = 0;
    // The total of listed numbers must equal kElementCount while the map also has kElementCount
    // keys from 0 to kElementCount - 1. Together these mean no number is repeated or missing.
    for (const StartColor &row : kStartColors)
        listed += atomicNumbers(row.atomicNumbers).size();
    const CellColors start = startColors();
    QCOMPARE(listed, qsizetype(kElementCount));
    QCOMPARE(start.size(), qsizetype(kElementCount));
    QCOMPARE(start.firstKey(), 0);
    QCOMPARE(start.lastKey(), kElementCount - 1);

    // Showing the window and waiting for exposure lets grab() render real pixels and isVisible()
    // checks on swatches succeed.
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(schemeList());
    QVERIFY(cells());
}

void TestSchemes::cleanupTestCase() { m_window.reset(); }

CellColors TestSchemes::paintedColors(const QWidget *window)
{
    CellColors colors;
    for (int i = 0; i < kElementCount; ++i)
        colors.insert(i, table(window)->cellBackColor(i));
    return colors;
}

QList<int> TestSchemes::visibleLegends(const QWidget *window)
{
    QList<int> shown;
    // Legend panels pctLeg_0 to pctLeg_10 are probed; a name not found is skipped.
    // isVisibleTo(window) is used so that the never-shown window in startUp still reports its
    // panels.
    for (int n = 0; n <= 10; ++n) {
        const auto *panel = window->findChild<QWidget *>(QStringLiteral("pctLeg_%1").arg(n));
        if (panel && panel->isVisibleTo(window))
            shown.append(n);
    }
    return shown;
}

// The comparison confirms the list took the position. A failure marks the test failed but returns
// only from this helper, so the caller goes on.
void TestSchemes::choose(int position)
{
    schemeList()->setCurrentIndex(position);
    QCOMPARE(schemeList()->currentIndex(), position);
}

void TestSchemes::startUp()
{
    // A fresh window, never shown: start-up alone must leave it in the summary scheme.
    MainWindow window;
    auto *list = window.findChild<QComboBox *>(QStringLiteral("cmbTab"));
    QVERIFY(list);
    QStringList items;
    // Only the first kSchemes items are compared by name; the count check covers all kAllSchemes
    // entries.
    for (int k = 0; k < kSchemes; ++k)
        items.append(list->itemText(k));
    QCOMPARE(list->count(), kAllSchemes);
    QStringList expected;
    for (const char *name : kSortedNames)
        expected.append(QString::fromUtf8(name));
    QCOMPARE(items, expected);

    QCOMPARE(list->currentIndex(), kSummaryPosition);
    QCOMPARE(list->currentText(), QStringLiteral("Propriedades (Resumo)"));
    QCOMPARE(window.windowTitle(), QStringLiteral(" Zelmora - Propriedades (Resumo)"));
    QCOMPARE(visibleLegends(&window), QList<int>{0});
    // The summary scheme's painted cells must equal the start-up table, compared line by line per
    // cell.
    QCOMPARE(described(paintedColors(&window)), described(startColors()));

    // A hidden window repaints too: its cells carry the new scheme before it is ever shown.
    list->setCurrentIndex(list->findText(QStringLiteral("Halogênios")));
    const CellColors halogens = paintedColors(&window);
    QCOMPARE(hex(halogens.value(8)), hex(0xC4C2FF));
    QCOMPARE(hex(halogens.value(0)), hex(kNoClass));
}

void TestSchemes::namesStaySortedWhateverTheOrderAdded()
{
    QStringList sorted;
    for (const char *name : kSortedNames)
        sorted.append(QString::fromUtf8(name));

    // The orders are the sorted list, its reverse, the added order, and eight shuffles, eleven in
    // all.
    QList<QStringList> orders{sorted, QStringList(sorted.rbegin(), sorted.rend())};
    QStringList addedOrder;
    // Names outside kSortedNames are dropped, so every order holds the same 26 names.
    for (const QString &name : zelmora::schemeNamesInAddedOrder())
        if (sorted.contains(name))
            addedOrder.append(name);
    orders.append(addedOrder);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        QStringList shuffled = sorted;
        // Fixed seeds from 1 to 8 make each run repeat the same shuffles on a given standard
        // library.
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(seed));
        orders.append(shuffled);
    }

    const auto itemsOf = [](const QComboBox &list) {
        QStringList items;
        for (int k = 0; k < list.count(); ++k)
            items.append(list.itemText(k));
        return items;
    };
    // Each order fills two fresh lists, one through the collator-based insert and one through the
    // stored positions; both must end up in sorted order.
    for (const QStringList &order : orders) {
        QComboBox byCollator;
        QComboBox byPosition;
        for (const QString &name : order) {
            zelmora::insertSchemeName(&byCollator, name);
            const zelmora::SchemeRow *scheme = zelmora::schemeNamed(name);
            // A name that schemeNamed cannot resolve ends the whole test here, before the
            // position-based insert is tried.
            QVERIFY(scheme);
            zelmora::insertSchemeAtPosition(&byPosition, *scheme);
        }
        QCOMPARE(itemsOf(byCollator), sorted);
        QCOMPARE(itemsOf(byPosition), sorted);
    }
}

// Start-up places the names by their stored positions; those must stay the collator's order
// when a name is added or renamed.
void TestSchemes::storedPositionsAreTheCollatorsOrder()
{
    // Checks each adjacent pair among the first kSortedSchemeCount stored schemes. Writing k + 1 <
    // count keeps an unsigned count of 0 from wrapping around.
    for (std::size_t k = 0; k + 1 < std::size_t(zelmora::kSortedSchemeCount); ++k) {
        const QString name = zelmora::schemeName(zelmora::kSchemes[k]);
        const QString next = zelmora::schemeName(zelmora::kSchemes[k + 1]);
        // The message names the pair that is out of order.
        QVERIFY2(zelmora::schemeNameLess(name, next), qPrintable(name + QStringLiteral(" / ") + next));
    }
}

void TestSchemes::strip()
{
    auto *strip = m_window->findChild<QWidget *>(QStringLiteral("pctTab1"));
    auto *previous = m_window->findChild<QAbstractButton *>(QStringLiteral("cmdA2"));
    auto *next = m_window->findChild<QAbstractButton *>(QStringLiteral("cmdP2"));
    QComboBox *list = schemeList();
    QVERIFY(strip && previous && next);
    // The previous button, the list and the next button must share the strip as their direct
    // parent.
    for (QWidget *control : {static_cast<QWidget *>(previous), static_cast<QWidget *>(list),
                             static_cast<QWidget *>(next)})
        QCOMPARE(control->parentWidget(), strip);
    // Strict comparisons require a gap between neighbours, so the three controls neither touch nor
    // overlap from left to right.
    QVERIFY(previous->geometry().right() < list->geometry().left());
    QVERIFY(list->geometry().right() < next->geometry().left());
    // The list width is a twips value converted by twipsToPixels, so it follows that conversion
    // rather than a fixed pixel count.
    QCOMPARE(list->width(), zelmora::twipsToPixels(6645));
    QVERIFY(strip->rect().contains(next->geometry()));
    for (QAbstractButton *button : {previous, next}) {
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
    }
    QCOMPARE(list->toolTip(), QStringLiteral("Selecione a tabela que deseja ver"));
    QCOMPARE(list->count(), kAllSchemes);
}

// Typing "Ha" would jump an ordinary combo box to the first item starting with it; here the index
// must stay at the summary. The Down key must still step one item, to 21, and retitle the window.
void TestSchemes::typingIntoTheListIsBlocked()
{
    choose(kSummaryPosition);
    QComboBox *list = schemeList();
    list->setFocus();
    QTest::keyClicks(list, QStringLiteral("Ha"));
    QCOMPARE(list->currentIndex(), kSummaryPosition);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), kSummaryPosition + 1);
    QCOMPARE(m_window->windowTitle(), QStringLiteral(" Zelmora - Raio Atômico"));
}

void TestSchemes::eachScheme_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("legend");
    QTest::addColumn<CellColors>("expected");

    // Tags read like "05 Condutividade Térmica a 300 K", built from the zero-padded position and
    // its name.
    const auto row = [](int position, int legend, const CellColors &colors) {
        QTest::newRow(qPrintable(twoDigits(position) + QLatin1Char(' ') + QString::fromUtf8(kSortedNames[position])))
            << position << legend << colors;
    };
    // Red 255 - 2i, green and blue 255 - i for cell i, worked out by hand.
    const CellColors atomicNumberRamp = {
        {0, 0xFFFFFF},   // hydrogen: white
        {1, 0xFEFEFD},   // red 253, green 254, blue 254
        {25, 0xE6E6CD},  // iron: red 205, green 230, blue 230
        {50, 0xCDCD9B},  // red 155, green 205, blue 205
        {64, 0xBFBF7F},  // red 127, green 191, blue 191
        {100, 0x9B9B37}, // red 55, green 155, blue 155
        {117, 0x8A8A15}, // element 118: red 21, green 138, blue 138
    };
    row(0, 0, byAtomicNumber(ColorActinides));
    row(1, kNoLegend, byAtomicNumber(ColorAluminumGroup));
    row(2, 5, byAtomicNumber(ColorBlock));
    row(3, 0, byAtomicNumber(ColorChalcogens));
    row(4, kNoLegend, byAtomicNumber(ColorCarbonGroup));
    row(5, 8, byAtomicNumber(ColorThermalConductivity));
    row(6, 3, byAtomicNumber(ColorDiscoveryDate));
    row(7, 1, byAtomicNumber(ColorBiologicalEffect));
    row(8, 2, byAtomicNumber(ColorStateAt25C));
    row(9, 2, byAtomicNumber(ColorStateAt700C));
    row(10, 0, byAtomicNumber(ColorNobleGases));
    row(11, 0, byAtomicNumber(ColorHalogens));
    row(12, 0, byAtomicNumber(ColorLanthanides));
    row(13, 0, byAtomicNumber(ColorAlkaliMetals));
    row(14, 0, byAtomicNumber(ColorAlkalineEarthMetals));
    row(15, kNoLegend, byAtomicNumber(ColorRareEarthMetals));
    row(16, 9, byAtomicNumber(ColorCoinageMetals));
    row(17, 0, byAtomicNumber(ColorNonmetals));
    row(18, kNoLegend, byAtomicNumber(ColorNitrogenGroup));
    // Only these seven cells are compared, because eachScheme reads just the keys of the expected
    // map.
    row(19, kNoLegend, atomicNumberRamp);
    // The summary scheme paints exactly the start-up colours.
    row(20, 0, startColors());
    row(21, 7, byAtomicNumber(ColorAtomicRadius));
    row(22, 6, latticeColors());
    row(23, 0, byAtomicNumber(ColorSemimetals));
    row(24, 4, byAtomicNumber(ColorSuperconductivity));
    row(25, 10, byAtomicNumber(ColorTransfermium));
}

void TestSchemes::eachScheme()
{
    QFETCH(int, position);
    QFETCH(int, legend);
    QFETCH(CellColors, expected);
    const QString name = QString::fromUtf8(kSortedNames[position]);
    QCOMPARE(schemeList()->itemText(position), name);

    // For example, position 25 chooses 0 first and then 25.
    choose((position + 1) % kSchemes); // a different scheme first, so this one is applied now
    choose(position);

    const CellColors all = paintedColors();
    CellColors painted;
    // The expected map's keys select which painted cells are compared, so the ramp checks seven
    // cells and the other rows check all.
    for (int i : expected.keys())
        painted.insert(i, all.value(i));
    QCOMPARE(described(painted), described(expected));

    // What reaches the screen: a pixel inside every cell, clear of its border and caption.
    const QImage shot = cells()->grab().toImage();
    // grab() renders at the device pixel ratio, so logical cell coordinates are scaled to address
    // physical pixels; at ratio 2 a point (10, 20) is read at (20, 40).
    const qreal scale = shot.devicePixelRatio();
    CellColors seen;
    for (int i : expected.keys()) {
        const QRect c = cells()->cellRect(i);
        // Three pixels in from the left edge, at the vertical centre.
        const QPoint at(c.left() + 3, c.center().y()); // inside a selected cell's frame too
        seen.insert(i, zelmora::toColorValue(shot.pixelColor(at * scale)));
    }
    QCOMPARE(described(seen), described(expected));

    // Exactly the scheme's one legend panel is visible, or none for kNoLegend.
    QCOMPARE(visibleLegends(m_window.get()), legend == kNoLegend ? QList<int>{} : QList<int>{legend});
    QCOMPARE(m_window->windowTitle(), QStringLiteral(" Zelmora - ") + name);
}

// Every colour a scheme paints on a cell has a swatch in the legend it shows, except the
// colours that legend leaves unexplained on purpose.
void TestSchemes::legendExplainsThePaintedColours_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<uint>>("unexplained");
    const struct {
        int position;
        QList<uint> unexplained;
    } rows[] = {
        // The families show the summary legend, which has no row for the elements outside them.
        {0, {kNoClass}},
        {3, {kNoClass}},
        {10, {kNoClass}},
        {11, {kNoClass}},
        {12, {kNoClass}},
        {13, {kNoClass}},
        {14, {kNoClass}},
        {17, {kNoClass}},
        {23, {kNoClass}},
        {2, {}},
        {5, {0x538BAD}}, // "Maior que 232 W/(m·K)": the swatch shows 0x5E8BAD
        {6, {}},
        {7, {}},
        {8, {}},
        {9, {}},
        {16, {kNoClass}}, // "Não usados": the swatch shows 0xE0E0E0
        {20, {0xEF9A45}}, // element 113, an "Outros Metais" a shade off its swatch
        {21, {}},
        {22, {kNoClass}}, // elements without lattice data
        {24, {kNoClass}},
        {25, {kNoClass}},
    };
    // Tags are the scheme names, so a failure names the scheme.
    for (const auto &row : rows)
        QTest::newRow(kSortedNames[row.position]) << row.position << row.unexplained;
}

void TestSchemes::legendExplainsThePaintedColours()
{
    QFETCH(int, position);
    QFETCH(QList<uint>, unexplained);
    choose(position);

    // Each listed scheme must show exactly one legend panel; its swatches are then gathered.
    const QList<int> legends = visibleLegends(m_window.get());
    QCOMPARE(legends.size(), 1);
    const auto *panel = m_window->findChild<QWidget *>(QStringLiteral("pctLeg_%1").arg(legends.first()));
    QSet<uint> swatchColors;
    // The anchored pattern keeps only swatch labels, so other labels in the panel, such as
    // lblClass_0, are ignored.
    const auto swatches = panel->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblLegenda_\\d+$")));
    QVERIFY(!swatches.isEmpty());
    for (const QLabel *swatch : swatches)
        swatchColors.insert(zelmora::toColorValue(swatch->palette().color(QPalette::Window)));

    QSet<uint> notInLegend;
    // Only painted colours missing from the swatches are collected. Swatches that no cell uses are
    // not reported.
    for (uint color : paintedColors())
        if (!swatchColors.contains(color))
            notInLegend.insert(color);
    // Both sides go through sortedHex, so order does not matter and a colour repeated in
    // unexplained counts once.
    QCOMPARE(sortedHex(notInLegend), sortedHex(QSet<uint>(unexplained.begin(), unexplained.end())));
}

// Each swatch, shown by a scheme, has the colour of its class, and a member of the class is
// painted in it.
void TestSchemes::swatchShowsItsClassColour_data()
{
    QTest::addColumn<int>("swatch");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("member");
    QTest::addColumn<uint>("swatchColor");
    QTest::addColumn<uint>("cellColor");
    const struct {
        int swatch;
        int position;
        int member; // atomic number; 0: every record gives data, so no cell has the colour
        ColorValue color;
    } rows[] = {
        // Summary.
        {0, 20, 3, 0xDA8536},   {1, 20, 4, 0xE8A44F},   {2, 20, 26, 0xFFBB66},  {3, 20, 13, 0xEE9944},
        {5, 20, 6, 0x00CCFF},   {6, 20, 8, 0x99A8FF},   {7, 20, 9, 0xC4C2FF},   {8, 20, 2, 0x00D189},
        {9, 20, 57, 0x50EEFF},  {10, 20, 92, 0x5E8BAD}, {11, 20, 1, 0xFFFFFF},  {4, 20, 118, 0xC0C0C0},
        // Biological effect.
        {12, 7, 1, 0x99A8FF},   {13, 7, 26, 0xFF8080},  {14, 7, 33, 0x00D189},  {15, 7, 92, 0xFFFF00},
        {16, 7, 2, 0xD1C9B8},
        // Physical state, at 25 °C and at 700 °C.
        {17, 8, 7, 0x00D189},   {18, 8, 80, 0xEAA76A},  {19, 9, 26, 0x8A68FF},  {51, 9, 112, 0xD1C9B8},
        // Discovery date.
        {20, 6, 29, 0xEAA76A},  {21, 6, 8, 0x00D189},   {22, 6, 2, 0x50EEFF},   {23, 6, 43, 0x5E8BAD},
        {52, 6, 113, 0x8594EB}, {53, 6, 0, 0xD1C9B8},
        // Superconductors.
        {24, 24, 13, 0x00D189}, {25, 24, 26, 0xEAA76A},
        // Blocks.
        {29, 2, 2, 0x00D189},   {28, 2, 6, 0x50EEFF},   {27, 2, 26, 0xE8A44F},  {26, 2, 57, 0x8594EB},
        // Crystal lattice.
        {30, 22, 25, 0x99A8FF}, {31, 22, 3, 0x50EEFF},  {32, 22, 2, 0xE8A44F},  {33, 22, 14, 0xFF8080},
        {34, 22, 61, 0xFF5CFF}, {35, 22, 1, 0x00D189},  {36, 22, 8, 0xA57C58},  {37, 22, 16, 0xE0E0E0},
        {38, 22, 5, 0x3EC1C1},  {39, 22, 49, 0x5E8BAD}, {40, 22, 15, 0x54668D}, {41, 22, 33, 0x00CCFF},
        // Atomic radius.
        {44, 21, 8, 0x00CCFF},  {45, 21, 5, 0x50EEFF},  {46, 21, 26, 0x00D189}, {47, 21, 30, 0xFFBB66},
        {48, 21, 11, 0xEE9944}, {42, 21, 38, 0xC4C2FF},  {49, 21, 19, 0x5E8BAD}, {50, 21, 55, 0x99A8FF},
        {43, 21, 2, 0xD1C9B8},
        // Thermal conductivity.
        {59, 5, 1, 0xEAA76A},   {58, 5, 31, 0x00D189},  {57, 5, 26, 0x50EEFF},  {56, 5, 19, 0x8A68FF},
        {54, 5, 6, 0x00CCFF},   {55, 5, 74, 0x99A8FF},  {60, 5, 4, 0xC4C2FF},   {62, 5, 104, 0xD1C9B8},
        // Coinage metals and transfermium elements.
        {72, 16, 79, 0x50EEFF}, {64, 25, 101, 0x8594EB},
    };
    // For these rows the swatch and the cells share one colour, so it fills both columns.
    for (const auto &row : rows)
        QTest::addRow("swatch %d", row.swatch)
            << row.swatch << row.position << row.member << uint(row.color) << uint(row.color);

    // The two swatches that show a shade other than their cells'.
    QTest::newRow("swatch 61, Maior que 232 W/(m·K)") << 61 << 5 << 29 << 0x5E8BADu << 0x538BADu;
    QTest::newRow("swatch 74, Não usados") << 74 << 16 << 26 << 0xE0E0E0u << 0xD1C9B8u;
}

// The member, when non-zero, is an atomic number and is read at cell member - 1.
void TestSchemes::swatchShowsItsClassColour()
{
    QFETCH(int, swatch);
    QFETCH(int, position);
    QFETCH(int, member);
    QFETCH(uint, swatchColor);
    QFETCH(uint, cellColor);
    choose(position);

    const auto *label = m_window->findChild<QLabel *>(QStringLiteral("lblLegenda_%1").arg(swatch));
    QVERIFY(label);
    // isVisible() only holds in a shown window, which initTestCase provides.
    QVERIFY(label->isVisible()); // the scheme shows this swatch
    QCOMPARE(hex(zelmora::toColorValue(label->palette().color(QPalette::Window))), hex(swatchColor));
    // When no element carries the colour, the check is only that no cell in the scheme is painted
    // with it.
    if (member == 0)
        QVERIFY(!paintedColors().values().contains(cellColor));
    else
        QCOMPARE(hex(paintedColors().value(member - 1)), hex(cellColor));
}

void TestSchemes::choosingTheAppliedSchemeChangesNothing()
{
    constexpr int kHalogens = 11;
    choose(kSummaryPosition);
    // Choosing the summary first makes this choice an actual change, so halogens is applied before
    // the marks are set.
    choose(kHalogens);
    // Marks that a repaint would wipe out.
    constexpr ColorValue kMark = 0xFF00FF;
    cells()->setCellBackColor(0, kMark);
    m_window->setWindowTitle(QStringLiteral("marker"));

    // The same index is chosen again, and then swatch 7, which legendClicks maps to this same
    // halogens scheme, is clicked. Neither may repaint the cells or retitle the window.
    choose(kHalogens);
    QTest::mouseClick(m_window->findChild<QLabel *>(QStringLiteral("lblLegenda_7")), Qt::LeftButton);

    QCOMPARE(schemeList()->currentIndex(), kHalogens);
    QCOMPARE(cells()->cellBackColor(0), kMark);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("marker"));
    QCOMPARE(visibleLegends(m_window.get()), QList<int>{0});

    // A real change of scheme repaints every cell and overwrites the mark on cell 0.
    choose(kSummaryPosition); // leaves no mark behind for the other tests
    QCOMPARE(described(paintedColors()), described(startColors()));
}

void TestSchemes::stepButtons_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    // At position 0 the previous button leaves the selection where it is.
    QTest::newRow("previous at the first does nothing") << 0 << "cmdA2" << 0;
    QTest::newRow("next from the first") << 0 << "cmdP2" << 1;
    QTest::newRow("previous from the middle") << 12 << "cmdA2" << 11;
    QTest::newRow("next from the middle") << 12 << "cmdP2" << 13;
    QTest::newRow("previous from the last") << 25 << "cmdA2" << 24;
}

void TestSchemes::stepButtons()
{
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(int, expected);
    choose(from);
    // The button is found by its object name taken from the data row.
    QTest::mouseClick(m_window->findChild<QAbstractButton *>(button), Qt::LeftButton);
    QCOMPARE(schemeList()->currentIndex(), expected);
    QCOMPARE(m_window->windowTitle(), QStringLiteral(" Zelmora - ") + QString::fromUtf8(kSortedNames[expected]));
}

void TestSchemes::legendClicks_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("expected");
    const struct {
        int swatch;
        int position;
    } families[] = {{0, 13}, {1, 14}, {5, 17}, {6, 3}, {7, 11}, {8, 10}, {9, 12}, {10, 0}};
    // From the summary legend, each family swatch selects its family's scheme; for example swatch
    // 7 selects position 11.
    for (const auto &family : families)
        QTest::addRow("swatch %d selects %s", family.swatch, kSortedNames[family.position])
            << kSummaryPosition << QStringLiteral("lblLegenda_%1").arg(family.swatch) << family.position;
    // A family scheme also shows the summary legend, so swatch 9 there leads from position 13 to
    // 12.
    QTest::newRow("family to family") << 13 << "lblLegenda_9" << 12;

    const struct {
        const char *tag;
        int from;
        const char *label;
    } inert[] = {
        {"Metais de Transição", kSummaryPosition, "lblLegenda_2"},
        {"Outros Metais", kSummaryPosition, "lblLegenda_3"},
        {"Hidrogênio", kSummaryPosition, "lblLegenda_11"},
        {"Sem dados", kSummaryPosition, "lblLegenda_4"},
        {"heading", kSummaryPosition, "lblLegenda_63"},
        {"heading without a legend", 19, "lblLegenda_63"},
        {"caption of a family", kSummaryPosition, "lblClass_0"},
        {"lattice swatch", 22, "lblLegenda_30"},
        {"state swatch", 8, "lblLegenda_17"},
        {"coinage swatch", 16, "lblLegenda_72"},
        {"transfermium swatch", 25, "lblLegenda_64"},
    };
    // For these rows the expected position is the starting one: the click must leave the scheme
    // unchanged.
    for (const auto &row : inert)
        QTest::addRow("%s does nothing", row.tag) << row.from << QString::fromLatin1(row.label) << row.from;
}

void TestSchemes::legendClicks()
{
    QFETCH(int, from);
    QFETCH(QString, label);
    QFETCH(int, expected);
    choose(from);
    auto *target = m_window->findChild<QLabel *>(label);
    QVERIFY(target);
    QVERIFY(target->isVisible());
    // Cell colours are captured before the click so that a click on an inert label can be shown to
    // repaint nothing.
    const CellColors before = paintedColors();

    QTest::mouseClick(target, Qt::LeftButton);

    QCOMPARE(schemeList()->currentIndex(), expected);
    QCOMPARE(m_window->windowTitle(), QStringLiteral(" Zelmora - ") + QString::fromUtf8(kSortedNames[expected]));
    // An unchanged position must keep every cell colour, while a family choice must show only the
    // summary legend panel.
    if (expected == from)
        QCOMPARE(described(paintedColors()), described(before));
    else
        QCOMPARE(visibleLegends(m_window.get()), QList<int>{0}); // families show the summary legend
}

int main(int argc, char **argv)
{
    // The QApplication must exist before any widget, and setUpApplication configures it before the
    // first test builds a window.
    QApplication app(argc, argv);
    zelmora::setUpApplication(app);
    TestSchemes test;
    // QtTest runs the private slots in declaration order, starting with initTestCase, and returns
    // the failure count as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_schemes.moc"
