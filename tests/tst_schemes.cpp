// Colour schemes as the user meets them: the sorted scheme list, every scheme's cell colours,
// legend and caption, the step buttons, the legend swatches and the start-up result.
// What the legends say is checked in tst_legend.

#include "elementdata/ElementData.h"
#include "mainwindow/AppSetup.h"
#include "widgets/Palette.h"
#include "mainwindow/ElementCell.h"
#include "mainwindow/MainWindow.h"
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
using zelmora::ElementCell;

namespace {

constexpr int kSchemes = 26;
constexpr int kNoLegend = -1;
constexpr int kSummaryPosition = 20;

// The list in its sorted order, as the user sees it.
const char *const kSortedNames[kSchemes] = {
    "Actinídeos", "Aluminóides", "Blocos s, p, d, f", "Calcogênios", "Carbonóides",
    "Condutividade Térmica a 300K", "Data da Descoberta", "Efeito Biológico", "Estado a 25 °C",
    "Estado a 700 °C", "Gases Nobres", "Halogênios", "Lantanídeos", "Metais Alcalinos",
    "Metais Alcalino-Terrosos", "Metais das Terras Raras", "Metais para Moeda", "Não-Metais (Ametais)",
    "Nitrogenóides (Pnicogênios)", "Número Atômico", "Propriedades (Resumo)", "Raio Atômico",
    "Rede Cristalográfica", "Semi-Metais (Metalóides) - (ANTIGA)", "Supercondutores em Baixas Temperaturas",
    "Transférmios",
};

// The colours the cells are designed with, by atomic number.
struct Band {
    ColorValue color;
    int first;
    int last;
};
constexpr Band kStartColors[] = {
    {0xFFFFFF, 1, 1},     {0x00D189, 2, 2},     {0x00D189, 10, 10},   {0x00D189, 18, 18},   {0x00D189, 36, 36},
    {0x00D189, 54, 54},   {0x00D189, 86, 86},   {0xDA8536, 3, 3},     {0xDA8536, 11, 11},   {0xDA8536, 19, 19},
    {0xDA8536, 37, 37},   {0xDA8536, 55, 55},   {0xDA8536, 87, 87},   {0xE8A44F, 4, 4},     {0xE8A44F, 12, 12},
    {0xE8A44F, 20, 20},   {0xE8A44F, 38, 38},   {0xE8A44F, 56, 56},   {0xE8A44F, 88, 88},   {0x00CCFF, 5, 7},
    {0x00CCFF, 14, 15},   {0x00CCFF, 33, 33},   {0x99A8FF, 8, 8},     {0x99A8FF, 16, 16},   {0x99A8FF, 34, 34},
    {0x99A8FF, 52, 52},   {0xC4C2FF, 9, 9},     {0xC4C2FF, 17, 17},   {0xC4C2FF, 35, 35},   {0xC4C2FF, 53, 53},
    {0xC4C2FF, 85, 85},   {0xEE9944, 13, 13},   {0xEE9944, 31, 32},   {0xEE9944, 49, 51},   {0xEE9944, 81, 84},
    {0xEE9944, 114, 116}, {0xFFBB66, 21, 30},   {0xFFBB66, 39, 48},   {0xFFBB66, 72, 80},   {0xFFBB66, 104, 112},
    {0x50EEFF, 57, 71},   {0x5E8BAD, 89, 103},  {0xEF9A45, 113, 113}, {0xC0C0C0, 117, 118},
};

using Colors = QList<uint>;

Colors startColors()
{
    Colors colors(kElementCount, 0xDEADu);
    for (const Band &band : kStartColors)
        for (int z = band.first; z <= band.last; ++z)
            colors[z - 1] = band.color;
    return colors;
}

Colors byAtomicNumber(ColorValue (*function)(std::int16_t))
{
    Colors colors;
    for (int z = 1; z <= kElementCount; ++z)
        colors.append(function(std::int16_t(z)));
    return colors;
}

Colors latticeColors()
{
    Colors colors;
    for (int i = 0; i < kElementCount; ++i)
        colors.append(ColorCrystalLattice(std::int16_t(i)));
    return colors;
}

Colors atomicNumberRamp()
{
    Colors colors;
    for (uint i = 0; i < uint(kElementCount); ++i)
        colors.append((255 - i) << 16 | (255 - i) << 8 | (255 - 2 * i));
    return colors;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

class TestSchemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void startUp();
    void namesStaySortedWhateverTheOrderAdded();
    void strip();
    void typingIntoTheListIsBlocked();

    void eachScheme_data();
    void eachScheme();
    void choosingTheAppliedSchemeChangesNothing();
    void stepButtons_data();
    void stepButtons();
    void legendClicks_data();
    void legendClicks();

private:
    QComboBox *schemeList() const { return m_window->findChild<QComboBox *>(QStringLiteral("cmbTab")); }
    ElementCell *cell(int index) const
    {
        return m_window->findChild<ElementCell *>(QStringLiteral("lbl_%1").arg(index));
    }
    Colors paintedColors() const;
    QList<int> visibleLegends(const QWidget *window) const;
    void choose(int position);

    std::unique_ptr<MainWindow> m_window;
};

void TestSchemes::initTestCase()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(schemeList());
    QVERIFY(cell(0) && cell(kElementCount - 1));
}

void TestSchemes::cleanupTestCase() { m_window.reset(); }

Colors TestSchemes::paintedColors() const
{
    Colors colors;
    for (int i = 0; i < kElementCount; ++i)
        colors.append(zelmora::toColorValue(cell(i)->palette().color(QPalette::Window)));
    return colors;
}

QList<int> TestSchemes::visibleLegends(const QWidget *window) const
{
    QList<int> shown;
    for (int n = 0; n <= 10; ++n) {
        const auto *panel = window->findChild<QWidget *>(QStringLiteral("pctLeg_%1").arg(n));
        if (panel && panel->isVisibleTo(window))
            shown.append(n);
    }
    return shown;
}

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
    for (int k = 0; k < list->count(); ++k)
        items.append(list->itemText(k));
    QStringList expected;
    for (const char *name : kSortedNames)
        expected.append(QString::fromUtf8(name));
    QCOMPARE(items, expected);

    QCOMPARE(list->currentIndex(), kSummaryPosition);
    QCOMPARE(list->currentText(), QStringLiteral("Propriedades (Resumo)"));
    QCOMPARE(window.windowTitle(), QStringLiteral(" Zelmora - Propriedades (Resumo)"));
    QCOMPARE(visibleLegends(&window), QList<int>{0});
    const auto paletteColor = [&window](int index) {
        const auto *cell = window.findChild<ElementCell *>(QStringLiteral("lbl_%1").arg(index));
        return zelmora::toColorValue(cell->palette().color(QPalette::Window));
    };
    Colors painted;
    for (int i = 0; i < kElementCount; ++i)
        painted.append(paletteColor(i));
    QCOMPARE(painted, startColors());

    // A hidden window repaints too: its cells carry the new scheme before it is ever shown.
    list->setCurrentIndex(list->findText(QStringLiteral("Halogênios")));
    QCOMPARE(paletteColor(8), ElementData::ColorValue(0xC4C2FF));
    QCOMPARE(paletteColor(0), ElementData::NotInClassColor);
}

void TestSchemes::namesStaySortedWhateverTheOrderAdded()
{
    QStringList sorted;
    for (const char *name : kSortedNames)
        sorted.append(QString::fromUtf8(name));

    QList<QStringList> orders{sorted, QStringList(sorted.rbegin(), sorted.rend())};
    const auto addedOrder = zelmora::schemeNamesInAddedOrder();
    orders.append(QStringList(addedOrder.begin(), addedOrder.end()));
    for (unsigned seed = 1; seed <= 8; ++seed) {
        QStringList shuffled = sorted;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(seed));
        orders.append(shuffled);
    }

    for (const QStringList &order : orders) {
        QComboBox list;
        for (const QString &name : order)
            zelmora::insertSchemeName(&list, name);
        QStringList items;
        for (int k = 0; k < list.count(); ++k)
            items.append(list.itemText(k));
        QCOMPARE(items, sorted);
    }
}

void TestSchemes::strip()
{
    auto *strip = m_window->findChild<QWidget *>(QStringLiteral("pctTab1"));
    auto *previous = m_window->findChild<QAbstractButton *>(QStringLiteral("cmdA2"));
    auto *next = m_window->findChild<QAbstractButton *>(QStringLiteral("cmdP2"));
    QComboBox *list = schemeList();
    QVERIFY(strip && previous && next);
    for (QWidget *control : {static_cast<QWidget *>(previous), static_cast<QWidget *>(list),
                             static_cast<QWidget *>(next)})
        QCOMPARE(control->parentWidget(), strip);
    QVERIFY(previous->geometry().right() < list->geometry().left());
    QVERIFY(list->geometry().right() < next->geometry().left());
    QCOMPARE(list->width(), zelmora::twipsToPixels(6645));
    QVERIFY(strip->rect().contains(next->geometry()));
    for (QAbstractButton *button : {previous, next}) {
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
    }
    QCOMPARE(list->toolTip(), QStringLiteral("Selecione a tabela que deseja ver"));
    QCOMPARE(list->count(), kSchemes);
}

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
    QTest::addColumn<Colors>("expected");

    const auto row = [](int position, int legend, const Colors &colors) {
        QTest::newRow(qPrintable(twoDigits(position) + QLatin1Char(' ') + QString::fromUtf8(kSortedNames[position])))
            << position << legend << colors;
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
    row(19, kNoLegend, atomicNumberRamp());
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
    QFETCH(Colors, expected);
    const QString name = QString::fromUtf8(kSortedNames[position]);
    QCOMPARE(schemeList()->itemText(position), name);

    choose((position + 1) % kSchemes); // a different scheme first, so this one is applied now
    choose(position);

    const Colors painted = paintedColors();
    for (int i = 0; i < kElementCount; ++i)
        QVERIFY2(painted[i] == expected[i], qPrintable(QStringLiteral("cell %1: painted %2, expected %3")
                                                           .arg(i)
                                                           .arg(painted[i], 6, 16, QLatin1Char('0'))
                                                           .arg(expected[i], 6, 16, QLatin1Char('0'))));

    // What reaches the screen: a pixel inside every cell, clear of its border and caption.
    auto *canvas = m_window->findChild<QWidget *>(QStringLiteral("pctTabela"));
    QVERIFY(canvas);
    const QImage shot = canvas->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    for (int i = 0; i < kElementCount; ++i) {
        const ElementCell *c = cell(i);
        const QPoint at = c->mapTo(canvas, QPoint(2, c->height() / 2));
        const ColorValue seen = zelmora::toColorValue(shot.pixelColor(at * scale));
        QVERIFY2(seen == expected[i], qPrintable(QStringLiteral("cell %1 shows %2").arg(i).arg(seen, 6, 16)));
    }

    QCOMPARE(visibleLegends(m_window.get()), legend == kNoLegend ? QList<int>{} : QList<int>{legend});
    QCOMPARE(m_window->windowTitle(), QStringLiteral(" Zelmora - ") + name);
}

void TestSchemes::choosingTheAppliedSchemeChangesNothing()
{
    constexpr int kHalogens = 11;
    choose(kSummaryPosition);
    choose(kHalogens);
    // Marks that a repaint would wipe out.
    constexpr ColorValue kMark = 0xFF00FF;
    cell(0)->setBackColor(kMark);
    m_window->setWindowTitle(QStringLiteral("marker"));

    choose(kHalogens);
    QTest::mouseClick(m_window->findChild<QLabel *>(QStringLiteral("lblLegenda_7")), Qt::LeftButton);

    QCOMPARE(schemeList()->currentIndex(), kHalogens);
    QCOMPARE(cell(0)->backColor(), kMark);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("marker"));
    QCOMPARE(visibleLegends(m_window.get()), QList<int>{0});

    choose(kSummaryPosition); // leaves no mark behind for the other tests
    QCOMPARE(paintedColors(), startColors());
}

void TestSchemes::stepButtons_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::newRow("previous at the first does nothing") << 0 << "cmdA2" << 0;
    QTest::newRow("next from the first") << 0 << "cmdP2" << 1;
    QTest::newRow("previous from the middle") << 12 << "cmdA2" << 11;
    QTest::newRow("next from the middle") << 12 << "cmdP2" << 13;
    QTest::newRow("previous from the last") << 25 << "cmdA2" << 24;
    QTest::newRow("next at the last does nothing") << 25 << "cmdP2" << 25;
}

void TestSchemes::stepButtons()
{
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(int, expected);
    choose(from);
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
    for (const auto &family : families)
        QTest::addRow("swatch %d selects %s", family.swatch, kSortedNames[family.position])
            << kSummaryPosition << QStringLiteral("lblLegenda_%1").arg(family.swatch) << family.position;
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
    const Colors before = paintedColors();

    QTest::mouseClick(target, Qt::LeftButton);

    QCOMPARE(schemeList()->currentIndex(), expected);
    QCOMPARE(m_window->windowTitle(), QStringLiteral(" Zelmora - ") + QString::fromUtf8(kSortedNames[expected]));
    if (expected == from)
        QCOMPARE(paintedColors(), before);
    else
        QCOMPARE(visibleLegends(m_window.get()), QList<int>{0}); // families show the summary legend
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zelmora::setUpApplication(app);
    TestSchemes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_schemes.moc"
