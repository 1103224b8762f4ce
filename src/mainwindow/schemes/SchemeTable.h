#pragma once

// The colour schemes, one row each: where the cell colours come from and which legend explains
// them. The painter, the legend, the step buttons and the swatches all read this table.

#include "elementdata/ElementData.h"
#include "elementdata/ElementValues.h"
#include "elementdata/SchemeLegends.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QString;

namespace zelmora {

enum class ColorSource {
    AtomicNumber,     // colourFunction(atomic number)
    CellIndex,        // colourFunction(cell index): the crystal lattice
    AtomicNumberRamp, // white for hydrogen, darker and more blue-green towards 118
    InitialColors,    // the colours the cells had when the window opened
    ValueGradient,    // the value of `property` on the colour map
    StateAtTemperature, // solid, liquid or gas at the temperature the legend sets
};

using ColorFunction = ElementData::ColorValue (*)(std::int16_t);

inline constexpr int kNoSwatch = -1;

struct SchemeRow {
    int position;          // index in the sorted scheme list
    std::string_view name; // UTF-8, as the list shows it
    int added;             // start-up adds the names in this order (1 first)
    ColorSource source;
    ColorFunction colorFunction; // for AtomicNumber and CellIndex only
    std::optional<ElementData::Legend> legend; // the legend panel shown, if any
    int familySwatch;      // summary-legend swatch that selects this scheme, or kNoSwatch
    std::optional<ElementData::Property> property = std::nullopt; // for ValueGradient only
};

// The first 26 rows are kept in alphabetical order; the value schemes follow them, in an order
// of their own: the state at any temperature, then the properties as the panels show them.
inline constexpr int kSortedSchemeCount = 26;
inline constexpr int kSchemeCount = 37;

using Legend = ElementData::Legend;
inline constexpr std::optional<Legend> kNoLegend = std::nullopt;

// In list order: row k is the scheme at list position k. Adding a scheme is adding a row here
// (and, for a colour function of its own, its class table in the element data).
using ElementData::Property;
inline constexpr std::array<SchemeRow, kSchemeCount> kSchemes{{
    // position, name, added, colour source, colour function, legend, family swatch
    {0, "Actinídeos", 19, ColorSource::AtomicNumber, ElementData::ColorActinides, Legend::Summary, 10},
    {1, "Aluminoides", 22, ColorSource::AtomicNumber, ElementData::ColorAluminumGroup, kNoLegend, kNoSwatch},
    {2, "Blocos s, p, d, f", 8, ColorSource::AtomicNumber, ElementData::ColorBlock, Legend::Block, kNoSwatch},
    {3, "Calcogênios", 13, ColorSource::AtomicNumber, ElementData::ColorChalcogens, Legend::Summary, 6},
    {4, "Carbonoides", 23, ColorSource::AtomicNumber, ElementData::ColorCarbonGroup, kNoLegend, kNoSwatch},
    {5, "Condutividade Térmica a 300 K", 20, ColorSource::AtomicNumber, ElementData::ColorThermalConductivity, Legend::ThermalConductivity, kNoSwatch},
    {6, "Data da Descoberta", 6, ColorSource::AtomicNumber, ElementData::ColorDiscoveryDate, Legend::DiscoveryDate, kNoSwatch},
    {7, "Efeito Biológico", 2, ColorSource::AtomicNumber, ElementData::ColorBiologicalEffect, Legend::BiologicalEffect, kNoSwatch},
    {8, "Estado a 25 °C", 3, ColorSource::AtomicNumber, ElementData::ColorStateAt25C, Legend::PhysicalState, kNoSwatch},
    {9, "Estado a 700 °C", 4, ColorSource::AtomicNumber, ElementData::ColorStateAt700C, Legend::PhysicalState, kNoSwatch},
    {10, "Gases Nobres", 17, ColorSource::AtomicNumber, ElementData::ColorNobleGases, Legend::Summary, 8},
    {11, "Halogênios", 14, ColorSource::AtomicNumber, ElementData::ColorHalogens, Legend::Summary, 7},
    {12, "Lantanídeos", 18, ColorSource::AtomicNumber, ElementData::ColorLanthanides, Legend::Summary, 9},
    {13, "Metais Alcalinos", 11, ColorSource::AtomicNumber, ElementData::ColorAlkaliMetals, Legend::Summary, 0},
    {14, "Metais Alcalino-Terrosos", 12, ColorSource::AtomicNumber, ElementData::ColorAlkalineEarthMetals, Legend::Summary, 1},
    {15, "Metais das Terras Raras", 21, ColorSource::AtomicNumber, ElementData::ColorRareEarthMetals, kNoLegend, kNoSwatch},
    {16, "Metais para Moeda", 25, ColorSource::AtomicNumber, ElementData::ColorCoinageMetals, Legend::CoinageMetals, kNoSwatch},
    {17, "Não Metais (Ametais)", 16, ColorSource::AtomicNumber, ElementData::ColorNonmetals, Legend::Summary, 5},
    {18, "Nitrogenoides (Pnicogênios)", 24, ColorSource::AtomicNumber, ElementData::ColorNitrogenGroup, kNoLegend, kNoSwatch},
    {19, "Número Atômico", 5, ColorSource::AtomicNumberRamp, nullptr, kNoLegend, kNoSwatch},
    {20, "Propriedades (Resumo)", 1, ColorSource::InitialColors, nullptr, Legend::Summary, kNoSwatch},
    {21, "Raio Atômico", 10, ColorSource::AtomicNumber, ElementData::ColorAtomicRadius, Legend::AtomicRadius, kNoSwatch},
    {22, "Rede Cristalina", 9, ColorSource::CellIndex, ElementData::ColorCrystalLattice, Legend::CrystalLattice, kNoSwatch},
    {23, "Semimetais (Metaloides) - (ANTIGA)", 15, ColorSource::AtomicNumber, ElementData::ColorSemimetals, Legend::Summary, kNoSwatch},
    {24, "Supercondutores em Baixas Temperaturas", 7, ColorSource::AtomicNumber, ElementData::ColorSuperconductivity, Legend::Superconductivity, kNoSwatch},
    {25, "Transférmios", 26, ColorSource::AtomicNumber, ElementData::ColorTransfermium, Legend::Transfermium, kNoSwatch},
    {26, "Estado a Qualquer Temperatura", 27, ColorSource::StateAtTemperature, nullptr, Legend::StateAtTemperature, kNoSwatch},
    {27, "Massa Atômica", 28, ColorSource::ValueGradient, nullptr, Legend::ValueGradient, kNoSwatch, Property::AtomicMass},
    {28, "Densidade", 29, ColorSource::ValueGradient, nullptr, Legend::ValueGradient, kNoSwatch, Property::Density},
    {29, "Ponto de Fusão", 30, ColorSource::ValueGradient, nullptr, Legend::ValueGradient, kNoSwatch, Property::MeltingPoint},
    {30, "Ponto de Ebulição", 31, ColorSource::ValueGradient, nullptr, Legend::ValueGradient, kNoSwatch, Property::BoilingPoint},
    {31, "Volume Atômico", 32, ColorSource::ValueGradient, nullptr, Legend::ValueGradient, kNoSwatch, Property::AtomicVolume},
    {32, "Raio Atômico (Contínuo)", 33, ColorSource::ValueGradient, nullptr, Legend::ValueGradient, kNoSwatch, Property::AtomicRadius},
    {33, "Raio Covalente", 34, ColorSource::ValueGradient, nullptr, Legend::ValueGradient, kNoSwatch, Property::CovalentRadius},
    {34, "Eletronegatividade", 35, ColorSource::ValueGradient, nullptr, Legend::ValueGradient, kNoSwatch, Property::Electronegativity},
    {35, "1ª Energia de Ionização", 36, ColorSource::ValueGradient, nullptr, Legend::ValueGradient, kNoSwatch, Property::IonizationEnergy},
    {36, "Condutividade Elétrica", 37, ColorSource::ValueGradient, nullptr, Legend::ValueGradient, kNoSwatch, Property::ElectricalConductivity},
}};

QString schemeName(const SchemeRow &scheme);

// nullptr when no scheme has that name / that swatch.
const SchemeRow *schemeNamed(const QString &name);
const SchemeRow *schemeForSwatch(int swatch);

// The scheme painted from the start-up colours ("Propriedades (Resumo)").
const SchemeRow &summaryScheme();

// A scheme that paints the members of one family and leaves every other cell NotInClassColor:
// its legend is the summary's, or none.
bool isFamilyScheme(const SchemeRow &scheme);

// The names in the order start-up adds them.
std::array<QString, kSchemeCount> schemeNamesInAddedOrder();

using CellColors = std::array<ElementData::ColorValue, ElementData::kElementCount>;

// What the colours of a scheme depend on besides the element.
struct SchemeInputs {
    const CellColors &initialColors;
    double kelvin; // for the state at any temperature
};

// The colour `scheme` gives cell `cellIndex` (0..117).
ElementData::ColorValue schemeCellColor(const SchemeRow &scheme, int cellIndex, const SchemeInputs &inputs);

// What a value scheme says of a cell in words, for its tool tip and screen readers: the value
// as the panels show it ("7,86 g/cm³", "Sublima a 613 °C", "sem dados"), or the state at the
// temperature ("Sólido a 298,15 K"); empty under the class schemes, whose colour says it all.
QString schemeCellNote(const SchemeRow &scheme, int cellIndex, double kelvin);

// A temperature as the legend and the notes write it: "298,15 K", "6000 K", "-272 °C".
QString kelvinText(double kelvin);
QString celsiusText(double celsius);

// A record text with decimal commas, as the panels show numbers: "7,86 g/cm³".
QString shownValueText(const std::string &recordText);

// What a cell of `color` belongs to under `scheme`, for screen readers: the legend caption of
// that colour, or for a family scheme without legend the scheme's name; empty when the colour
// stands for no class.
QString schemeClassName(const SchemeRow &scheme, ElementData::ColorValue color);

// Fills the empty `list` with every scheme name, each at its list position, in the order
// start-up adds them, and leaves no item chosen. Adding the first name selects it; that is not
// a choice of a scheme, so no handler hears of any of it.
void addSchemeNames(QComboBox *list);

// Inserts the name of `scheme` where the stored list positions of the schemes already in
// `list` put it, and returns that place: the list's order with no collator, so start-up does
// not load the collation data.
int insertSchemeAtPosition(QComboBox *list, const SchemeRow &scheme);

} // namespace zelmora
