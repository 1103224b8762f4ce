// The colour every scheme gives each element: the class boundaries, the class sizes over
// 1..118 and the edge cases where schemes overlap.

#include "elementdata/ElementData.h"
#include "elementdata/LatticeTable.h"
#include "elementdata/SchemeLegends.h"

#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <optional>

using namespace ElementData;

namespace {
using ColorFunction = ColorValue (*)(std::int16_t);
using ColorCounts = QMap<uint, int>;

// Pairs the scheme name used in the data rows with the colour function, so a row can carry a plain
// string.
struct NamedFunction {
    const char *name;
    ColorFunction function;
};

// Lists 23 schemes, all of them taking an atomic number. ColorCrystalLattice is tested separately
// by cell index. A scheme left out of this list makes functionNamed return null and fails the
// QVERIFY of every row that names it.
constexpr NamedFunction kFunctions[] = {
    {"AlkaliMetals", ColorAlkaliMetals},
    {"AlkalineEarthMetals", ColorAlkalineEarthMetals},
    {"Chalcogens", ColorChalcogens},
    {"Halogens", ColorHalogens},
    {"Semimetals", ColorSemimetals},
    {"Nonmetals", ColorNonmetals},
    {"NobleGases", ColorNobleGases},
    {"Lanthanides", ColorLanthanides},
    {"Actinides", ColorActinides},
    {"RareEarthMetals", ColorRareEarthMetals},
    {"CoinageMetals", ColorCoinageMetals},
    {"Transfermium", ColorTransfermium},
    {"AluminumGroup", ColorAluminumGroup},
    {"CarbonGroup", ColorCarbonGroup},
    {"NitrogenGroup", ColorNitrogenGroup},
    {"BiologicalEffect", ColorBiologicalEffect},
    {"StateAt25C", ColorStateAt25C},
    {"StateAt700C", ColorStateAt700C},
    {"DiscoveryDate", ColorDiscoveryDate},
    {"Superconductivity", ColorSuperconductivity},
    {"Block", ColorBlock},
    {"AtomicRadius", ColorAtomicRadius},
    {"ThermalConductivity", ColorThermalConductivity},
};

// "0xBBGGRR: count" by colour, a form a failing comparison can print.
QStringList described(const ColorCounts &counts)
{
    // QMap iterates in key order, so two maps with equal contents give equal lists whatever order
    // they were filled in. Each key is padded to six lowercase hex digits, so 0x00D189 with count
    // 23 becomes "0x00d189: 23".
    QStringList lines;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        lines.append(QStringLiteral("0x%1: %2").arg(it.key(), 6, 16, QLatin1Char('0')).arg(it.value()));
    return lines;
}

// A linear search by exact name that returns nullptr for an unknown name, which the tests then
// QVERIFY.
ColorFunction functionNamed(const QString &name)
{
    for (const NamedFunction &entry : kFunctions)
        if (name == QLatin1String(entry.name))
            return entry.function;
    return nullptr;
}

// --- Classes read off the records -------------------------------------------------------------
// Each gives the colour an element's own record puts it in, or nothing where the record is silent.

constexpr ColorValue kNoDataColor = 0xD1C9B8;

// Reads one field of the record as a std::string and converts it to QString, decoding the bytes as
// UTF-8.
QString slot(const ElementRecord &record, Slot which) { return QString::fromStdString(record[which]); }

// Takes the first run of digits, optionally signed, with an optional fraction after a point. A
// comma ends the match, so "-259,14 °C" gives -259. "-272 °C a 26 atm" gives -272. Text with no
// digits gives nullopt.
std::optional<double> firstNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(-?\d+(?:\.\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? std::optional<double>(match.captured().toDouble()) : std::nullopt;
}

// The lookarounds accept only four digits that stand alone, so "12345" yields no year. The century
// is year / 100 + 1: 1766 gives 18 and 2000 gives 21. A century before 18 takes the early colour.
// A century past 21 gives nullopt, so that element is skipped, not compared. Without a year, the
// text decides between the early colour and the no-data colour.
std::optional<ColorValue> discoveryClass(const ElementRecord &record)
{
    static const QRegularExpression year(QStringLiteral(R"((?<!\d)\d{4}(?!\d))"));
    const QString text = slot(record, Discovery);
    if (const QRegularExpressionMatch match = year.match(text); match.hasMatch()) {
        // The 1900s are the 20th century and 2000 opens the 21st, as radon's 1900 always was.
        const int century = match.captured().toInt() / 100 + 1;
        if (century < 18)
            return 0xEAA76A;
        const std::map<int, ColorValue> centuries = {{18, 0x00D189}, {19, 0x50EEFF}, {20, 0x5E8BAD}, {21, 0x8594EB}};
        const auto found = centuries.find(century);
        return found == centuries.end() ? std::nullopt : std::optional<ColorValue>(found->second);
    }
    if (text.contains(QStringLiteral("Antiguidade")) || text.contains(QStringLiteral("Antes de Cristo")))
        return 0xEAA76A; // "Antes do século 18"
    return kNoDataColor;
}

// 700 °C against the record's melting and boiling points (a sublimation point counts as boiling).
std::optional<ColorValue> stateAt700C(const ElementRecord &record)
{
    // The gas test comes first, so a boiling point below 700 wins even if melting is also below
    // it. Otherwise a melting point of 700 or more means solid. Only when both points are known
    // and 700 falls between them is the state liquid, for example melting 321 and boiling 765. A
    // missing point that is still needed gives nullopt.
    constexpr double kTemperature = 700;
    const std::optional<double> melting = firstNumber(slot(record, MeltingPoint));
    const std::optional<double> boiling = firstNumber(slot(record, BoilingPoint));
    if (boiling && *boiling < kTemperature)
        return 0x00D189; // gas
    if (melting && *melting >= kTemperature)
        return 0x8A68FF; // solid
    if (melting && boiling)
        return 0xEAA76A; // liquid
    return std::nullopt;
}

// Compares the whole Name field for equality and returns 0 when no element has that name.
// Returning 0 changes the callers' comparisons: the rare-earth range becomes 0..0, which matches
// no element, and "above fermium" becomes every element.
std::int16_t atomicNumberNamed(const char *name)
{
    for (std::int16_t z = 1; z <= kElementCount; ++z)
        if (GetElementRecord(z)->at(Name) == name)
            return z;
    return 0;
}

// Scandium, yttrium and lanthanum to lutetium (IUPAC Red Book, 2005, IR-3.5).
std::optional<ColorValue> rareEarthClass(const ElementRecord &record)
{
    // toInt gives 0 when the field does not hold a number.
    const int z = slot(record, AtomicNumber).toInt();
    // Scandium and yttrium match by prefix of the name, while lanthanum and lutetium must match
    // the whole name in atomicNumberNamed.
    const bool member = record[Name].starts_with("Escândio") || record[Name].starts_with("Ítrio") ||
                        (z >= atomicNumberNamed("Lantânio") && z <= atomicNumberNamed("Lutécio"));
    // Never returns nullopt, so every element is compared, which matches the 118 required in
    // classesFollowTheRecords_data.
    return member ? 0x5E8BAD : kNoDataColor;
}

std::optional<ColorValue> transfermiumClass(const ElementRecord &record)
{
    // The comparison is strict, so fermium itself stays out. With fermium at 100, as the boundary
    // rows for 100 and 101 imply, the class runs from 101 to 118.
    return slot(record, AtomicNumber).toInt() > atomicNumberNamed("Férmio") ? 0x8594EB : kNoDataColor;
}

using Derivation = std::optional<ColorValue> (*)(const ElementRecord &);
// Keyed by the same names as kFunctions. at() throws std::out_of_range for a scheme with no entry,
// so classesFollowTheRecords_data may only name these four.
const std::map<QString, Derivation> kDerivations = {
    {QStringLiteral("DiscoveryDate"), discoveryClass},
    {QStringLiteral("StateAt700C"), stateAt700C},
    {QStringLiteral("RareEarthMetals"), rareEarthClass},
    {QStringLiteral("Transfermium"), transfermiumClass},
};
} // namespace

// Every test function calls plain functions of the element data, and the run has no application
// object (see QTEST_APPLESS_MAIN).
class TestSchemeColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boundaries_data();
    void boundaries();
    void classSizes_data();
    void classSizes();
    void classesFollowTheRecords_data();
    void classesFollowTheRecords();
    void crystalLattice_data();
    void crystalLattice();
    void latticeTableMatchesLatticeNames();
    void legendRowOfCell_data();
    void legendRowOfCell();
};

// The rows sit at the first and last member of each class and just outside it. 0xD1C9B8, the same
// value as kNoDataColor, is what a scheme gives an element outside all of its classes. Some rows
// pin overlaps: 5 and 52 take the same colour under Semimetals and Nonmetals, while 117 is a
// semimetal and a halogen but not a nonmetal.
void TestSchemeColors::boundaries_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("z");
    QTest::addColumn<uint>("expected");
    struct Row {
        const char *scheme;
        int z;
        ColorValue color;
    };
    const Row rows[] = {
        {"AlkaliMetals", 1, 0xD1C9B8}, {"AlkaliMetals", 3, 0xDA8536}, {"AlkaliMetals", 87, 0xDA8536},
        {"AlkalineEarthMetals", 4, 0xE8A44F}, {"AlkalineEarthMetals", 88, 0xE8A44F}, {"AlkalineEarthMetals", 3, 0xD1C9B8},
        {"Chalcogens", 8, 0x99A8FF}, {"Chalcogens", 116, 0x99A8FF}, {"Chalcogens", 117, 0xD1C9B8},
        {"Halogens", 117, 0xC4C2FF}, {"Halogens", 1, 0xD1C9B8}, {"Halogens", 85, 0xC4C2FF}, {"Halogens", 118, 0xD1C9B8},
        {"Semimetals", 117, 0x00CCFF}, {"Semimetals", 5, 0x00CCFF}, {"Semimetals", 52, 0x00CCFF}, {"Semimetals", 6, 0xD1C9B8},
        {"Nonmetals", 5, 0x00CCFF}, {"Nonmetals", 33, 0x00CCFF}, {"Nonmetals", 52, 0x00CCFF}, {"Nonmetals", 13, 0xD1C9B8},
        {"Nonmetals", 37, 0xD1C9B8}, {"Nonmetals", 86, 0x00CCFF}, {"Nonmetals", 117, 0xD1C9B8},
        {"NobleGases", 2, 0x00D189}, {"NobleGases", 118, 0x00D189}, {"NobleGases", 1, 0xD1C9B8},
        {"Lanthanides", 56, 0xD1C9B8}, {"Lanthanides", 57, 0x50EEFF}, {"Lanthanides", 71, 0x50EEFF}, {"Lanthanides", 72, 0xD1C9B8},
        {"Actinides", 88, 0xD1C9B8}, {"Actinides", 89, 0x5E8BAD}, {"Actinides", 103, 0x5E8BAD}, {"Actinides", 104, 0xD1C9B8},
        {"RareEarthMetals", 21, 0x5E8BAD}, {"RareEarthMetals", 39, 0x5E8BAD}, {"RareEarthMetals", 89, 0xD1C9B8},
        {"RareEarthMetals", 103, 0xD1C9B8}, {"RareEarthMetals", 22, 0xD1C9B8}, {"RareEarthMetals", 71, 0x5E8BAD},
        {"CoinageMetals", 13, 0x50EEFF}, {"CoinageMetals", 79, 0x50EEFF}, {"CoinageMetals", 111, 0xD1C9B8},
        {"Transfermium", 100, 0xD1C9B8}, {"Transfermium", 101, 0x8594EB}, {"Transfermium", 111, 0x8594EB}, {"Transfermium", 112, 0x8594EB},
        {"Transfermium", 118, 0x8594EB},
        {"AluminumGroup", 5, 0xE8A44F}, {"AluminumGroup", 113, 0xE8A44F}, {"AluminumGroup", 6, 0xD1C9B8},
        {"CarbonGroup", 6, 0x8594EB}, {"CarbonGroup", 114, 0x8594EB}, {"CarbonGroup", 5, 0xD1C9B8},
        {"NitrogenGroup", 7, 0x8594EB}, {"NitrogenGroup", 115, 0x8594EB}, {"NitrogenGroup", 116, 0xD1C9B8},
        {"BiologicalEffect", 1, 0x99A8FF}, {"BiologicalEffect", 20, 0x99A8FF}, {"BiologicalEffect", 21, 0xD1C9B8},
        {"BiologicalEffect", 25, 0xFF8080}, {"BiologicalEffect", 30, 0xFF8080}, {"BiologicalEffect", 31, 0xD1C9B8},
        {"BiologicalEffect", 80, 0x00D189}, {"BiologicalEffect", 83, 0x00D189}, {"BiologicalEffect", 84, 0xFFFF00},
        {"BiologicalEffect", 118, 0xFFFF00}, {"BiologicalEffect", 3, 0x00D189}, {"BiologicalEffect", 43, 0xFFFF00},
        {"StateAt25C", 112, 0xEAA76A}, {"StateAt25C", 118, 0x00D189}, {"StateAt25C", 6, 0x8A68FF}, {"StateAt25C", 10, 0x00D189},
        {"StateAt700C", 112, 0xD1C9B8}, {"StateAt700C", 55, 0x00D189}, {"StateAt700C", 56, 0x8A68FF}, {"StateAt700C", 48, 0xEAA76A},
        {"StateAt700C", 52, 0xEAA76A}, {"StateAt700C", 84, 0xEAA76A}, {"StateAt700C", 85, 0x00D189}, {"StateAt700C", 14, 0x8A68FF},
        {"StateAt700C", 93, 0xEAA76A}, {"StateAt700C", 94, 0xEAA76A}, {"StateAt700C", 95, 0x8A68FF},
        {"DiscoveryDate", 113, 0x8594EB}, {"DiscoveryDate", 110, 0x5E8BAD}, {"DiscoveryDate", 115, 0x8594EB},
        {"DiscoveryDate", 117, 0x8594EB}, {"DiscoveryDate", 93, 0x5E8BAD}, {"DiscoveryDate", 109, 0x5E8BAD},
        {"DiscoveryDate", 6, 0xEAA76A}, {"DiscoveryDate", 1, 0x00D189}, {"DiscoveryDate", 2, 0x50EEFF}, {"DiscoveryDate", 118, 0x8594EB},
        {"DiscoveryDate", 86, 0x5E8BAD}, {"DiscoveryDate", 63, 0x5E8BAD}, {"DiscoveryDate", 15, 0xEAA76A},
        {"Superconductivity", 40, 0x00D189}, {"Superconductivity", 45, 0x00D189}, {"Superconductivity", 46, 0xD1C9B8},
        {"Superconductivity", 3, 0xEAA76A}, {"Superconductivity", 35, 0xEAA76A}, {"Superconductivity", 95, 0x00D189},
        {"Block", 2, 0x00D189}, {"Block", 57, 0x8594EB}, {"Block", 71, 0x8594EB}, {"Block", 89, 0x8594EB},
        {"Block", 103, 0x8594EB}, {"Block", 72, 0xE8A44F}, {"Block", 21, 0xE8A44F}, {"Block", 113, 0x50EEFF}, {"Block", 88, 0x00D189},
        {"AtomicRadius", 8, 0x00CCFF}, {"AtomicRadius", 5, 0x50EEFF}, {"AtomicRadius", 26, 0x00D189}, {"AtomicRadius", 30, 0xFFBB66},
        {"AtomicRadius", 62, 0xEE9944}, {"AtomicRadius", 72, 0xEE9944}, {"AtomicRadius", 1, 0x50EEFF}, {"AtomicRadius", 88, 0x5E8BAD},
        {"AtomicRadius", 55, 0x99A8FF}, {"AtomicRadius", 2, 0xD1C9B8}, {"AtomicRadius", 96, 0xD1C9B8}, {"AtomicRadius", 95, 0xEE9944},
        {"ThermalConductivity", 1, 0xEAA76A}, {"ThermalConductivity", 103, 0xEAA76A}, {"ThermalConductivity", 104, 0xD1C9B8},
        {"ThermalConductivity", 13, 0x538BAD}, {"ThermalConductivity", 74, 0x99A8FF}, {"ThermalConductivity", 4, 0xC4C2FF},
        {"ThermalConductivity", 19, 0x8A68FF}, {"ThermalConductivity", 3, 0x50EEFF}, {"ThermalConductivity", 6, 0x00CCFF},
        {"ThermalConductivity", 31, 0x00D189}, {"ThermalConductivity", 70, 0x00D189},
    };
    // Row names combine scheme and atomic number, for example "Halogens(117)", so a failure names
    // the exact element.
    for (const Row &row : rows)
        QTest::addRow("%s(%d)", row.scheme, row.z) << QString::fromLatin1(row.scheme) << row.z << uint(row.color);
}

void TestSchemeColors::boundaries()
{
    QFETCH(QString, scheme);
    QFETCH(int, z);
    QFETCH(uint, expected);
    // A misspelled scheme name gives nullptr, and the QVERIFY fails the row instead of calling
    // through null.
    const ColorFunction function = functionNamed(scheme);
    QVERIFY(function);
    // Both sides are compared as uint so QCOMPARE sees the same type on each side.
    QCOMPARE(uint(function(std::int16_t(z))), expected);
}

// How many of the 118 elements each colour gets: a number moved to another list shows here.
void TestSchemeColors::classSizes_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<ColorCounts>("sizes");
    // Each row's counts add up to 118. For BiologicalEffect, 11 + 14 + 9 + 37 + 47 = 118. If a
    // colour appears twice in a list, QMap::insert keeps only the last count.
    auto row = [](const char *scheme, std::initializer_list<std::pair<uint, int>> sizes) {
        ColorCounts map;
        for (const auto &[color, count] : sizes)
            map.insert(color, count);
        QTest::newRow(scheme) << QString::fromLatin1(scheme) << map;
    };
    row("AlkaliMetals", {{0xDA8536, 6}, {0xD1C9B8, 112}});
    row("AlkalineEarthMetals", {{0xE8A44F, 6}, {0xD1C9B8, 112}});
    row("Chalcogens", {{0x99A8FF, 6}, {0xD1C9B8, 112}});
    row("Halogens", {{0xC4C2FF, 6}, {0xD1C9B8, 112}});
    row("Semimetals", {{0x00CCFF, 8}, {0xD1C9B8, 110}});
    row("Nonmetals", {{0x00CCFF, 22}, {0xD1C9B8, 96}});
    row("NobleGases", {{0x00D189, 7}, {0xD1C9B8, 111}});
    row("Lanthanides", {{0x50EEFF, 15}, {0xD1C9B8, 103}});
    row("Actinides", {{0x5E8BAD, 15}, {0xD1C9B8, 103}});
    row("RareEarthMetals", {{0x5E8BAD, 17}, {0xD1C9B8, 101}});
    row("CoinageMetals", {{0x50EEFF, 4}, {0xD1C9B8, 114}});
    row("Transfermium", {{0x8594EB, 18}, {0xD1C9B8, 100}});
    row("AluminumGroup", {{0xE8A44F, 6}, {0xD1C9B8, 112}});
    row("CarbonGroup", {{0x8594EB, 6}, {0xD1C9B8, 112}});
    row("NitrogenGroup", {{0x8594EB, 6}, {0xD1C9B8, 112}});
    row("BiologicalEffect", {{0x99A8FF, 11}, {0xFF8080, 14}, {0x00D189, 9}, {0xFFFF00, 37}, {0xD1C9B8, 47}});
    row("StateAt25C", {{0x00D189, 12}, {0xEAA76A, 3}, {0x8A68FF, 103}});
    row("StateAt700C", {{0x00D189, 23}, {0xEAA76A, 18}, {0xD1C9B8, 1}, {0x8A68FF, 76}});
    row("DiscoveryDate", {{0xEAA76A, 13}, {0x00D189, 20}, {0x50EEFF, 49}, {0x5E8BAD, 31}, {0x8594EB, 5}});
    row("Superconductivity", {{0x00D189, 29}, {0xEAA76A, 23}, {0xD1C9B8, 66}});
    row("Block", {{0x00D189, 14}, {0x50EEFF, 36}, {0x8594EB, 30}, {0xE8A44F, 38}});
    row("AtomicRadius", {{0x00CCFF, 3}, {0x50EEFF, 6}, {0x00D189, 13}, {0xEE9944, 25}, {0xC4C2FF, 2},
                         {0x5E8BAD, 3}, {0x99A8FF, 2}, {0xD1C9B8, 25}, {0xFFBB66, 39}});
    row("ThermalConductivity", {{0xEAA76A, 60}, {0x00D189, 15}, {0x50EEFF, 10}, {0x8A68FF, 4}, {0x00CCFF, 7},
                                {0x99A8FF, 1}, {0xC4C2FF, 2}, {0x538BAD, 4}, {0xD1C9B8, 15}});
}

// operator[] inserts a zero before incrementing, so only colours actually given to some element
// appear in counted. A size list that named a colour with count 0 would therefore never match.
void TestSchemeColors::classSizes()
{
    QFETCH(QString, scheme);
    QFETCH(ColorCounts, sizes);
    const ColorFunction function = functionNamed(scheme);
    QVERIFY(function);
    ColorCounts counted;
    for (std::int16_t z = 1; z <= kElementCount; ++z)
        ++counted[uint(function(z))];
    // The maps are compared through described, so a failure prints both lists colour by colour.
    QCOMPARE(described(counted), described(sizes));
}

// A class that says something a record also says must agree with the record, so that a new
// record, or a changed year or melting point, cannot leave its element in the wrong colour.
void TestSchemeColors::classesFollowTheRecords_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("leastCompared"); // elements whose record decides
    QTest::newRow("discovery date: the year of the record") << "DiscoveryDate" << 118;
    QTest::newRow("700 °C: melting and boiling points") << "StateAt700C" << 95;
    QTest::newRow("rare-earth metals: Sc, Y, La to Lu") << "RareEarthMetals" << 118;
    QTest::newRow("transfermium: beyond fermium") << "Transfermium" << 118;
}

// Elements whose derivation gives nullopt are skipped. All mismatches are collected and reported
// in one message, then the number compared is checked against the row's minimum.
void TestSchemeColors::classesFollowTheRecords()
{
    QFETCH(QString, scheme);
    QFETCH(int, leastCompared);
    const ColorFunction function = functionNamed(scheme);
    const Derivation derive = kDerivations.at(scheme);
    QVERIFY(function);

    QStringList failures;
    int compared = 0;
    for (std::int16_t z = 1; z <= kElementCount; ++z) {
        // Assumes a record exists for every atomic number up to kElementCount, because value()
        // throws std::bad_optional_access otherwise.
        const ElementRecord record = GetElementRecord(z).value();
        const std::optional<ColorValue> expected = derive(record);
        if (!expected)
            continue;
        ++compared;
        if (function(z) != *expected)
            failures << QStringLiteral("Z=%1 (%2): 0x%3, the record says 0x%4")
                            .arg(z)
                            .arg(slot(record, Name))
                            .arg(function(z), 6, 16, QLatin1Char('0'))
                            .arg(*expected, 6, 16, QLatin1Char('0'));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    QVERIFY2(compared >= leastCompared, qPrintable(QStringLiteral("only %1 compared").arg(compared)));
}

// The argument is a cell index, not an atomic number. The rows run from index 0 to 117 and pin the
// colour at each listed index.
void TestSchemeColors::crystalLattice_data()
{
    QTest::addColumn<int>("cellIndex");
    QTest::addColumn<uint>("expected");
    const std::pair<int, ColorValue> rows[] = {
        {0, 0x00D189},  {1, 0xE8A44F},  {2, 0x50EEFF},  {4, 0x3EC1C1},  {7, 0xA57C58},  {13, 0xFF8080},
        {14, 0x54668D}, {15, 0xE0E0E0}, {24, 0x99A8FF}, {32, 0x00CCFF}, {48, 0x5E8BAD}, {60, 0xFF5CFF},
        {84, 0xD1C9B8}, {101, 0xD1C9B8}, {102, 0xE8A44F}, {103, 0xD1C9B8}, {117, 0xD1C9B8},
    };
    for (const auto &[index, color] : rows)
        QTest::addRow("index %d", index) << index << uint(color);
}

void TestSchemeColors::crystalLattice()
{
    QFETCH(int, cellIndex);
    QFETCH(uint, expected);
    QCOMPARE(uint(ColorCrystalLattice(std::int16_t(cellIndex))), expected);
}

// Every lattice name the elements carry has a legend row, and the legend names no lattice twice.
void TestSchemeColors::latticeTableMatchesLatticeNames()
{
    for (std::int16_t z = 1; z <= kElementCount; ++z) {
        const std::string name = GetLatticeName(z);
        int rows = 0;
        for (const LatticeEntry &lattice : kLattices)
            rows += lattice.name == name ? 1 : 0;
        QVERIFY2(rows == (name == "---" ? 0 : 1), qPrintable(QStringLiteral("Z=%1").arg(z)));
    }
}

// A printed legend names the class of every cell, also where the cells take a shade of their own.
void TestSchemeColors::legendRowOfCell_data()
{
    QTest::addColumn<int>("legend");
    QTest::addColumn<uint>("cellColor");
    QTest::addColumn<QString>("caption"); // empty: no row explains it

    // Two different cell colours, 0xEF9A45 and 0xEE9944, must both lead to the same "Outros
    // Metais" row.
    QTest::newRow("summary, 113's own shade") << int(Legend::Summary) << 0xEF9A45u << "Outros Metais";
    QTest::newRow("summary, other metals") << int(Legend::Summary) << 0xEE9944u << "Outros Metais";
    QTest::newRow("summary, hydrogen") << int(Legend::Summary) << 0xFFFFFFu << "Hidrogênio";
    QTest::newRow("thermal, above 232") << int(Legend::ThermalConductivity) << 0x538BADu
                                        << "Maior que 232 W/(m·K)";
    QTest::newRow("coinage, not used") << int(Legend::CoinageMetals) << 0xD1C9B8u << "Não usados";
    QTest::newRow("coinage, used") << int(Legend::CoinageMetals) << 0x50EEFFu << "Usados para fabricação de moedas";
    QTest::newRow("transfermium, the others") << int(Legend::Transfermium) << 0xD1C9B8u << "";
    QTest::newRow("superconductors, the others") << int(Legend::Superconductivity) << 0xD1C9B8u << "";
    QTest::newRow("biological, low impact") << int(Legend::BiologicalEffect) << 0xD1C9B8u << "Baixo Impacto";
    QTest::newRow("state, no data") << int(Legend::PhysicalState) << 0xD1C9B8u << "Sem dados";
    QTest::newRow("lattice, cubic") << int(Legend::CrystalLattice) << 0x99A8FFu << "Cúbica";
    QTest::newRow("lattice, no lattice") << int(Legend::CrystalLattice) << 0xD1C9B8u << "";
    // 0x123456 is a colour no Block row uses, so no row is expected.
    QTest::newRow("block, a colour of none") << int(Legend::Block) << 0x123456u << "";
    QTest::newRow("any temperature, gas") << int(Legend::StateAtTemperature) << 0x00D189u << "Gasoso";
    QTest::newRow("any temperature, no data") << int(Legend::StateAtTemperature) << 0xD1C9B8u << "Sem dados";
    QTest::newRow("a gradient, no value") << int(Legend::ValueGradient) << 0xD1C9B8u << "Sem dados";
    QTest::newRow("a gradient, a value's colour") << int(Legend::ValueGradient) << 0x00D189u << "";
    // kLegendCount, passed as a legend, lies past the legends and must give no row.
    QTest::newRow("a legend of none") << kLegendCount << 0xEE9944u << "";
}

void TestSchemeColors::legendRowOfCell()
{
    QFETCH(int, legend);
    QFETCH(uint, cellColor);
    QFETCH(QString, caption);
    // Converts the int column back to the Legend enum that LegendEntryForCell takes.
    const std::optional<LegendEntry> row = LegendEntryForCell(Legend(legend), cellColor);
    // The caption is built from its data pointer and size, so it does not need a terminating null.
    // A missing row becomes a null QString for the comparison.
    QCOMPARE(row ? QString::fromUtf8(row->caption.data(), qsizetype(row->caption.size())) : QString(), caption);
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object, which is enough here
// because only plain functions are called.
QTEST_APPLESS_MAIN(TestSchemeColors)
#include "tst_schemecolors.moc"
