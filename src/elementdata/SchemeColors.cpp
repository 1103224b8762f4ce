// The colour of every element in each classification scheme, and the legends that explain
// them. A scheme is a table of classes, one row each: legend caption, cell colour, legend
// swatch and members. The colour functions and the legends are both read off these rows.

#include "elementdata/AtomicNumberRanges.h"
#include "elementdata/ElementData.h"
#include "elementdata/LatticeTable.h"
#include "elementdata/PhysicalState.h"
#include "elementdata/SchemeLegends.h"

#include <array>
#include <optional>

namespace ElementData {
namespace {

using detail::AtomicNumberList;
using detail::AtomicNumberRange;

constexpr int kNoSwatch = -1;

struct SchemeClass {
    std::string_view caption;  // legend caption, UTF-8
    ColorValue color;          // the colour of the members' cells
    int swatch;                // legend swatch, or kNoSwatch: the legend has no row for the class
    AtomicNumberList members;  // empty: every atomic number that no other row lists
    std::optional<ColorValue> swatchColor = std::nullopt; // set where the swatch shows another shade

    constexpr ColorValue legendColor() const { return swatchColor.value_or(color); }
};

using ClassTable = std::span<const SchemeClass>;

// The colour of the first class listing z, else of the "all others" class; a scheme whose
// classes list every element has none, and gives NotInClassColor outside 1..118.
constexpr ColorValue ClassColor(ClassTable classes, std::int16_t z)
{
    std::optional<ColorValue> others;
    for (const SchemeClass &c : classes) {
        if (c.members.empty())
            others = c.color;
        else if (detail::Contains(c.members, z))
            return c.color;
    }
    return others.value_or(NotInClassColor);
}

// A family scheme: the family's colour for its members, NotInClassColor for the rest.
constexpr ColorValue FamilyColor(ColorValue familyColor, AtomicNumberList members, std::int16_t z)
{
    return detail::Contains(members, z) ? familyColor : NotInClassColor;
}

// The system's own classification, the colours the table opens in. Nine family schemes paint
// their members in the colour of the same family here (the semimetals in the non-metals').
namespace summary {
constexpr ColorValue kAlkaliMetals = 0xDA8536;
constexpr ColorValue kAlkalineEarthMetals = 0xE8A44F;
constexpr ColorValue kNonmetals = 0x00CCFF;
constexpr ColorValue kChalcogens = 0x99A8FF;
constexpr ColorValue kHalogens = 0xC4C2FF;
constexpr ColorValue kNobleGases = 0x00D189;
constexpr ColorValue kLanthanides = 0x50EEFF;
constexpr ColorValue kActinides = 0x5E8BAD;

constexpr AtomicNumberRange kAlkali[] = {3, 11, 19, 37, 55, 87};
constexpr AtomicNumberRange kAlkalineEarth[] = {4, 12, 20, 38, 56, 88};
constexpr AtomicNumberRange kTransition[] = {{21, 30}, {39, 48}, {72, 80}, {104, 112}};
constexpr AtomicNumberRange kOtherMetals[] = {13, 31, 32, {49, 51}, {81, 84}, {114, 116}};
constexpr AtomicNumberRange kNonmetalMembers[] = {{5, 7}, 14, 15, 33};
constexpr AtomicNumberRange kChalcogenMembers[] = {8, 16, 34, 52};
constexpr AtomicNumberRange kHalogenMembers[] = {9, 17, 35, 53, 85};
constexpr AtomicNumberRange kNobleGasMembers[] = {2, 10, 18, 36, 54, 86};
constexpr AtomicNumberRange kLanthanideMembers[] = {{57, 71}};
constexpr AtomicNumberRange kActinideMembers[] = {{89, 103}};
constexpr AtomicNumberRange kHydrogen[] = {1};
constexpr AtomicNumberRange kNoData[] = {117, 118};
constexpr AtomicNumberRange kOtherMetalOwnShade[] = {113};

constexpr SchemeClass kClasses[] = {
    {"Metais Alcalinos", kAlkaliMetals, 0, kAlkali},
    {"Metais Alcalino-Terrosos", kAlkalineEarthMetals, 1, kAlkalineEarth},
    {"Metais de Transição", 0xFFBB66, 2, kTransition},
    {"Outros Metais", 0xEE9944, 3, kOtherMetals},
    {"Não Metais (Ametais)", kNonmetals, 5, kNonmetalMembers},
    {"Ametais Calcogênios", kChalcogens, 6, kChalcogenMembers},
    {"Ametais Halogênios", kHalogens, 7, kHalogenMembers},
    {"Gases Nobres", kNobleGases, 8, kNobleGasMembers},
    {"Série dos Lantanídeos", kLanthanides, 9, kLanthanideMembers},
    {"Série dos Actinídeos", kActinides, 10, kActinideMembers},
    {"Hidrogênio", 0xFFFFFF, 11, kHydrogen},
    {"Sem dados", 0xC0C0C0, 4, kNoData},
    // One of the other metals opens in a shade a hair off its class colour.
    {"Outros Metais", 0xEF9A45, kNoSwatch, kOtherMetalOwnShade},
};
} // namespace summary

namespace family {
constexpr AtomicNumberRange kAlkali[] = {3, 11, 19, 37, 55, 87};
constexpr AtomicNumberRange kAlkalineEarth[] = {4, 12, 20, 38, 56, 88};
constexpr AtomicNumberRange kChalcogens[] = {8, 16, 34, 52, 84, 116};
constexpr AtomicNumberRange kHalogens[] = {9, 17, 35, 53, 85, 117};
constexpr AtomicNumberRange kSemimetals[] = {5, 14, 32, 33, 51, 52, 84, 117};
constexpr AtomicNumberRange kNonmetals[] = {1, 2, 5, {6, 10}, {14, 18}, {33, 36}, {52, 54}, 85, 86};
constexpr AtomicNumberRange kNobleGases[] = {2, 10, 18, 36, 54, 86, 118};
constexpr AtomicNumberRange kLanthanides[] = {{57, 71}};
constexpr AtomicNumberRange kActinides[] = {{89, 103}};
// Scandium, yttrium and the lanthanides (IUPAC Red Book, 2005); the actinides are not among them.
constexpr AtomicNumberRange kRareEarths[] = {21, 39, {57, 71}};
constexpr AtomicNumberRange kAluminumGroup[] = {5, 13, 31, 49, 81, 113};
constexpr AtomicNumberRange kCarbonGroup[] = {6, 14, 32, 50, 82, 114};
constexpr AtomicNumberRange kNitrogenGroup[] = {7, 15, 33, 51, 83, 115};
} // namespace family

namespace coinage {
constexpr AtomicNumberRange kUsed[] = {13, 29, 47, 79};
// The cells of the unused metals keep the no-class colour; their swatch is a lighter grey.
constexpr SchemeClass kClasses[] = {
    {"Usados para fabricação de moedas", 0x50EEFF, 72, kUsed},
    {"Não usados", NotInClassColor, 74, {}, 0xE0E0E0},
};
} // namespace coinage

namespace transfermium {
// Every element beyond fermium.
constexpr AtomicNumberRange kMembers[] = {{101, 118}};
constexpr SchemeClass kClasses[] = {
    {"Elementos Transférmios", 0x8594EB, 64, kMembers},
    {"", NotInClassColor, kNoSwatch, {}},
};
} // namespace transfermium

namespace biological {
constexpr AtomicNumberRange kEssential[] = {1, 6, 7, 8, 11, 12, 15, 16, 17, 19, 20};
constexpr AtomicNumberRange kTraceEssential[] = {5, 9, 14, 23, {25, 30}, 34, 42, 50, 53};
// Lithium: both its isotopes are stable; it has no known role in the body and is toxic except in
// very small doses (J. Emsley, Nature's Building Blocks, Oxford University Press, 2001, "Lithium").
constexpr AtomicNumberRange kToxic[] = {3, 4, 33, 48, 51, {80, 83}};
constexpr AtomicNumberRange kRadioactive[] = {43, 61, {84, 118}};
constexpr SchemeClass kClasses[] = {
    {"Essencial", 0x99A8FF, 12, kEssential},
    {"Traços Essenciais", 0xFF8080, 13, kTraceEssential},
    {"Tóxico", 0x00D189, 14, kToxic},
    {"Radioativo", 0xFFFF00, 15, kRadioactive},
    {"Baixo Impacto", NotInClassColor, 16, {}},
};
} // namespace biological

// Both state schemes share one legend, the rows of the 700 °C scheme.
namespace state {
constexpr ColorValue kGas = 0x00D189;
constexpr ColorValue kLiquid = 0xEAA76A;
constexpr ColorValue kSolid = 0x8A68FF;

constexpr AtomicNumberRange kGasAt25C[] = {1, 2, {7, 10}, 17, 18, 36, 54, 86, 118};
constexpr AtomicNumberRange kLiquidAt25C[] = {35, 80, 112};
constexpr SchemeClass kAt25C[] = {
    {"Gasoso", kGas, 17, kGasAt25C},
    {"Líquido", kLiquid, 18, kLiquidAt25C},
    {"Sólido", kSolid, 19, {}},
};

constexpr AtomicNumberRange kGasAt700C[] = {1, 2, {7, 10}, {15, 18}, {33, 37}, 53, 54, 55, 80, 85, 86, 87, 118};
// Melting below 973.15 K and boiling above it, by the records' melting and boiling points.
constexpr AtomicNumberRange kLiquidAt700C[] = {3, 11, 12, 13, 19, 30, 31, {48, 52}, {81, 84}, 93, 94};
constexpr AtomicNumberRange kNoDataAt700C[] = {112};
constexpr ColorValue kNoData = NotInClassColor;
constexpr SchemeClass kAt700C[] = {
    {"Gasoso", kGas, 17, kGasAt700C},
    {"Líquido", kLiquid, 18, kLiquidAt700C},
    {"Sólido", kSolid, 19, {}},
    {"Sem dados", kNoData, 51, kNoDataAt700C},
};
} // namespace state

namespace discovery {
// By the year in each record's discovery text: the 1900s are the 20th century, 2000 on the 21st;
// antiquity and the Middle Ages come before the 18th.
constexpr AtomicNumberRange kBefore18th[] = {6, 15, 16, 26, 29, 30, 33, 47, 50, 51, 79, 80, 82};
constexpr AtomicNumberRange k18th[] = {1, 4, 7, 8, 17, 22, 24, 25, 27, 28, 38, 39, 40, 42, 52, 56, 74, 78, 83, 92};
constexpr AtomicNumberRange k19th[] = {2, 3, 5, {9, 14}, {18, 21}, 23, {31, 32}, {34, 37}, 41, {44, 46}, {48, 49},
                                       {53, 55}, {57, 60}, 62, {64, 70}, 73, {76, 77}, 81, 84, {88, 90}};
constexpr AtomicNumberRange k20th[] = {43, 61, 63, 71, 72, 75, 85, 86, 87, 91, {93, 112}, 114};
constexpr AtomicNumberRange k21st[] = {113, {115, 118}};
constexpr SchemeClass kClasses[] = {
    {"Antes do século 18", 0xEAA76A, 20, kBefore18th},
    {"Século 18", 0x00D189, 21, k18th},
    {"Século 19", 0x50EEFF, 22, k19th},
    {"Século 20", 0x5E8BAD, 23, k20th},
    {"Século 21", 0x8594EB, 52, k21st},
    {"Sem dados", NotInClassColor, 53, {}},
};
} // namespace discovery

namespace superconductivity {
constexpr AtomicNumberRange kSuperconductors[] = {4, 13, 22, 23, 30, 31, {40, 45}, 48, 49, 50, 57,
                                                  {72, 77}, 80, 81, 82, 90, 91, 92, 95};
constexpr AtomicNumberRange kUnderPressure[] = {3, 5, 8, 14, 15, 16, 20, 21, 26, {32, 35}, 38, 39,
                                                51, 52, 53, 55, 56, 58, 71, 83};
constexpr SchemeClass kClasses[] = {
    {"Supercondutores", 0x00D189, 24, kSuperconductors},
    {"Supercondutores sob pressão", 0xEAA76A, 25, kUnderPressure},
    {"", NotInClassColor, kNoSwatch, {}},
};
} // namespace superconductivity

namespace block {
constexpr AtomicNumberRange kS[] = {{1, 4}, 11, 12, 19, 20, 37, 38, 55, 56, 87, 88};
constexpr AtomicNumberRange kP[] = {{5, 10}, {13, 18}, {31, 36}, {49, 54}, {81, 86}, {113, 118}};
constexpr AtomicNumberRange kF[] = {{57, 71}, {89, 103}};
constexpr SchemeClass kClasses[] = {
    {"Bloco S", 0x00D189, 29, kS},
    {"Bloco P", 0x50EEFF, 28, kP},
    {"Bloco D", 0xE8A44F, 27, {}},
    {"Bloco F", 0x8594EB, 26, kF},
};
} // namespace block

namespace radius {
constexpr AtomicNumberRange kUpTo065[] = {8, 9, 10};
constexpr AtomicNumberRange kUpTo1[] = {1, 5, 6, 7, 17, 18};
constexpr AtomicNumberRange kUpTo132[] = {4, 14, 15, 16, 24, {26, 29}, 35, 36, 53, 54};
constexpr AtomicNumberRange kUpTo199[] = {11, 20, 39, 48, 49, 58, 59, 60, {62, 72}, {81, 84}, 89, 95};
constexpr AtomicNumberRange kUpTo222[] = {38, 56};
constexpr AtomicNumberRange kUpTo265[] = {19, 37, 88};
constexpr AtomicNumberRange kAbove265[] = {55, 87};
constexpr AtomicNumberRange kNoData[] = {2, 61, {96, 118}};
constexpr SchemeClass kClasses[] = {
    {"0 a 0,65 Å", 0x00CCFF, 44, kUpTo065},
    {"0,66 a 1 Å", 0x50EEFF, 45, kUpTo1},
    {"1 a 1,32 Å", 0x00D189, 46, kUpTo132},
    {"1,33 a 1,65 Å", 0xFFBB66, 47, {}},
    {"1,66 a 1,99 Å", 0xEE9944, 48, kUpTo199},
    {"2 a 2,22 Å", 0xC4C2FF, 42, kUpTo222},
    {"2,23 a 2,65 Å", 0x5E8BAD, 49, kUpTo265},
    {"Maior que 2,65 Å", 0x99A8FF, 50, kAbove265},
    {"Sem dados", NotInClassColor, 43, kNoData},
};
} // namespace radius

// Every element is listed: there is no "all others" row.
namespace thermal {
constexpr AtomicNumberRange kUpTo32[] = {1, 2, 5, {7, 10}, {15, 18}, 21, 22, 23, 25, 34, 35, 36, 39, 40, {51, 54},
                                         {56, 69}, 71, 72, 80, {83, 89}, {92, 103}};
constexpr AtomicNumberRange kUpTo65[] = {31, 32, 33, 37, 38, 41, 43, 55, 70, 73, 75, 81, 82, 90, 91};
constexpr AtomicNumberRange kUpTo99[] = {3, 24, 26, 28, 46, 48, 49, 50, 76, 78};
constexpr AtomicNumberRange kUpTo132[] = {19, 27, 30, 44};
constexpr AtomicNumberRange kUpTo165[] = {6, 11, 12, 14, 42, 45, 77};
constexpr AtomicNumberRange kUpTo199[] = {74};
constexpr AtomicNumberRange kUpTo232[] = {4, 20};
constexpr AtomicNumberRange kAbove232[] = {13, 29, 47, 79};
constexpr AtomicNumberRange kNoData[] = {{104, 118}};
constexpr SchemeClass kClasses[] = {
    {"0 a 32 W/(m·K)", 0xEAA76A, 59, kUpTo32},
    {"33 a 65 W/(m·K)", 0x00D189, 58, kUpTo65},
    {"66 a 99 W/(m·K)", 0x50EEFF, 57, kUpTo99},
    {"100 a 132 W/(m·K)", 0x8A68FF, 56, kUpTo132},
    {"133 a 165 W/(m·K)", 0x00CCFF, 54, kUpTo165},
    {"166 a 199 W/(m·K)", 0x99A8FF, 55, kUpTo199},
    {"200 a 232 W/(m·K)", 0xC4C2FF, 60, kUpTo232},
    // The cells take a shade next to the swatch's.
    {"Maior que 232 W/(m·K)", 0x538BAD, 61, kAbove232, 0x5E8BAD},
    {"Sem dados", NotInClassColor, 62, kNoData},
};
} // namespace thermal

// Two schemes sharing a legend must agree on every row they both have.
template <std::size_t N, std::size_t M>
constexpr bool SameLegendRows(const SchemeClass (&a)[N], const SchemeClass (&b)[M])
{
    for (const SchemeClass &x : a)
        for (const SchemeClass &y : b)
            if (x.swatch == y.swatch && (x.caption != y.caption || x.legendColor() != y.legendColor()))
                return false;
    return true;
}
static_assert(SameLegendRows(state::kAt25C, state::kAt700C), "the two state schemes share one legend");

// A legend: the rows of a class table that have a swatch, in table order.
template <std::size_t N>
struct LegendRows {
    std::array<LegendEntry, N> rows{};
    std::size_t count = 0;
};

template <std::size_t N>
constexpr LegendRows<N> LegendOf(const SchemeClass (&classes)[N])
{
    LegendRows<N> legend;
    for (const SchemeClass &c : classes)
        if (c.swatch != kNoSwatch)
            legend.rows[legend.count++] = {c.swatch, c.legendColor(), c.caption};
    return legend;
}

constexpr LegendRows<kLattices.size()> LatticeLegend()
{
    LegendRows<kLattices.size()> legend;
    for (const LatticeEntry &lattice : kLattices)
        legend.rows[legend.count++] = {lattice.swatch, lattice.color, lattice.caption};
    return legend;
}

constexpr auto kSummaryLegend = LegendOf(summary::kClasses);
constexpr auto kBiologicalLegend = LegendOf(biological::kClasses);
constexpr auto kStateLegend = LegendOf(state::kAt700C);
constexpr auto kDiscoveryLegend = LegendOf(discovery::kClasses);
constexpr auto kSuperconductivityLegend = LegendOf(superconductivity::kClasses);
constexpr auto kBlockLegend = LegendOf(block::kClasses);
constexpr auto kLatticeLegend = LatticeLegend();
constexpr auto kRadiusLegend = LegendOf(radius::kClasses);
constexpr auto kThermalLegend = LegendOf(thermal::kClasses);
constexpr auto kCoinageLegend = LegendOf(coinage::kClasses);
constexpr auto kTransfermiumLegend = LegendOf(transfermium::kClasses);

// The state at any temperature: the rows of the state legend, on swatches of its own panel.
constexpr int kFirstTemperatureSwatch = 80;
constexpr LegendRows<kStateLegend.rows.size()> TemperatureLegend()
{
    LegendRows<kStateLegend.rows.size()> legend = kStateLegend;
    for (std::size_t k = 0; k < legend.count; ++k)
        legend.rows[k].swatch = kFirstTemperatureSwatch + int(k);
    return legend;
}
constexpr auto kTemperatureLegend = TemperatureLegend();

// Below a gradient's colour bar: the cells whose record gives no value.
constexpr LegendEntry kGradientNoDataRow[] = {{84, NotInClassColor, "Sem dados"}};

template <std::size_t N>
constexpr std::span<const LegendEntry> Rows(const LegendRows<N> &legend)
{
    return {legend.rows.data(), legend.count};
}

// In the order of the Legend enumeration.
constexpr std::array<std::span<const LegendEntry>, kLegendCount> kLegends = {
    Rows(kSummaryLegend),           Rows(kBiologicalLegend), Rows(kStateLegend),   Rows(kDiscoveryLegend),
    Rows(kSuperconductivityLegend), Rows(kBlockLegend),      Rows(kLatticeLegend), Rows(kRadiusLegend),
    Rows(kThermalLegend),           Rows(kCoinageLegend),    Rows(kTransfermiumLegend),
    Rows(kTemperatureLegend),       kGradientNoDataRow,
};

// The classes behind each legend, in the same order. The lattice legend's rows are the lattice
// table's, the state at any temperature's have swatches of their own, and a gradient's one row
// stands for no class: those rows are found by their colour.
constexpr std::array<ClassTable, kLegendCount> kLegendClasses = {
    summary::kClasses,           biological::kClasses, state::kAt700C, discovery::kClasses,
    superconductivity::kClasses, block::kClasses,      ClassTable{},   radius::kClasses,
    thermal::kClasses,           coinage::kClasses,    transfermium::kClasses,
    ClassTable{},                ClassTable{},
};

} // namespace

std::span<const LegendEntry> LegendEntries(Legend legend)
{
    const auto index = static_cast<std::size_t>(legend);
    return index < kLegends.size() ? kLegends[index] : std::span<const LegendEntry>{};
}

std::optional<LegendEntry> LegendEntryForCell(Legend legend, ColorValue cellColor)
{
    const std::span<const LegendEntry> rows = LegendEntries(legend);
    const auto rowWhere = [&](auto matches) -> std::optional<LegendEntry> {
        for (const LegendEntry &row : rows)
            if (matches(row))
                return row;
        return std::nullopt;
    };
    const auto index = static_cast<std::size_t>(legend);
    if (index >= kLegendClasses.size())
        return std::nullopt;
    for (const SchemeClass &c : kLegendClasses[index]) {
        if (c.color != cellColor)
            continue;
        // A class without a swatch of its own is explained by the row of the same caption.
        if (c.swatch != kNoSwatch)
            return rowWhere([&](const LegendEntry &row) { return row.swatch == c.swatch; });
        if (c.caption.empty())
            return std::nullopt;
        return rowWhere([&](const LegendEntry &row) { return row.caption == c.caption; });
    }
    return rowWhere([&](const LegendEntry &row) { return row.color == cellColor; });
}

ColorValue SummaryColor(std::int16_t z)
{
    return detail::IsElement(z) ? ClassColor(summary::kClasses, z) : 0xFFFFFF;
}

ColorValue ColorAlkaliMetals(std::int16_t z) { return FamilyColor(summary::kAlkaliMetals, family::kAlkali, z); }
ColorValue ColorAlkalineEarthMetals(std::int16_t z)
{
    return FamilyColor(summary::kAlkalineEarthMetals, family::kAlkalineEarth, z);
}
ColorValue ColorChalcogens(std::int16_t z) { return FamilyColor(summary::kChalcogens, family::kChalcogens, z); }
ColorValue ColorHalogens(std::int16_t z) { return FamilyColor(summary::kHalogens, family::kHalogens, z); }
ColorValue ColorSemimetals(std::int16_t z) { return FamilyColor(summary::kNonmetals, family::kSemimetals, z); }
ColorValue ColorNonmetals(std::int16_t z) { return FamilyColor(summary::kNonmetals, family::kNonmetals, z); }
ColorValue ColorNobleGases(std::int16_t z) { return FamilyColor(summary::kNobleGases, family::kNobleGases, z); }
ColorValue ColorLanthanides(std::int16_t z) { return FamilyColor(summary::kLanthanides, family::kLanthanides, z); }
ColorValue ColorActinides(std::int16_t z) { return FamilyColor(summary::kActinides, family::kActinides, z); }
ColorValue ColorRareEarthMetals(std::int16_t z) { return FamilyColor(0x5E8BAD, family::kRareEarths, z); }
ColorValue ColorCoinageMetals(std::int16_t z) { return ClassColor(coinage::kClasses, z); }
ColorValue ColorTransfermium(std::int16_t z) { return ClassColor(transfermium::kClasses, z); }
ColorValue ColorAluminumGroup(std::int16_t z) { return FamilyColor(0xE8A44F, family::kAluminumGroup, z); }
ColorValue ColorCarbonGroup(std::int16_t z) { return FamilyColor(0x8594EB, family::kCarbonGroup, z); }
ColorValue ColorNitrogenGroup(std::int16_t z) { return FamilyColor(0x8594EB, family::kNitrogenGroup, z); }

ColorValue ColorBiologicalEffect(std::int16_t z) { return ClassColor(biological::kClasses, z); }
ColorValue ColorStateAt25C(std::int16_t z) { return ClassColor(state::kAt25C, z); }
ColorValue ColorStateAt700C(std::int16_t z) { return ClassColor(state::kAt700C, z); }
ColorValue ColorDiscoveryDate(std::int16_t z) { return ClassColor(discovery::kClasses, z); }
ColorValue ColorSuperconductivity(std::int16_t z) { return ClassColor(superconductivity::kClasses, z); }
ColorValue ColorBlock(std::int16_t z) { return ClassColor(block::kClasses, z); }
ColorValue ColorAtomicRadius(std::int16_t z) { return ClassColor(radius::kClasses, z); }
ColorValue ColorThermalConductivity(std::int16_t z) { return ClassColor(thermal::kClasses, z); }

ColorValue ColorStateAtTemperature(std::int16_t z, double kelvin)
{
    switch (StateAt(z, kelvin)) {
    case PhysicalState::Solid:
        return state::kSolid;
    case PhysicalState::Liquid:
        return state::kLiquid;
    case PhysicalState::Gas:
        return state::kGas;
    case PhysicalState::NoData:
        break;
    }
    return state::kNoData;
}

ColorValue ColorCrystalLattice(std::int16_t cellIndex)
{
    const std::string name = GetLatticeName(static_cast<std::int16_t>(cellIndex + 1));
    for (const LatticeEntry &lattice : kLattices)
        if (lattice.name == name)
            return lattice.color;
    return NotInClassColor;
}

} // namespace ElementData
