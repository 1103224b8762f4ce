#pragma once

// The 26 colour schemes, one row each: where the cell colours come from and which legend
// explains them. The painter, the legend, the step buttons and the swatches all read this table.

#include "elementdata/ElementData.h"

#include <array>
#include <cstdint>
#include <string_view>

class QComboBox;
class QString;

namespace zelmora {

enum class ColorSource {
    AtomicNumber,     // colourFunction(atomic number)
    CellIndex,        // colourFunction(cell index): the crystal lattice
    AtomicNumberRamp, // white for hydrogen, darker and more blue-green towards 118
    InitialColors,    // the colours the cells had when the window opened
};

using ColorFunction = ElementData::ColorValue (*)(std::int16_t);

inline constexpr int kNoLegend = -1;
inline constexpr int kNoSwatch = -1;

struct SchemeRow {
    int position;          // index in the sorted scheme list
    std::string_view name; // UTF-8, as the list shows it
    int added;             // start-up adds the names in this order (1 first)
    ColorSource source;
    ColorFunction colorFunction; // for AtomicNumber and CellIndex only
    int legend;            // pctLeg panel shown, or kNoLegend
    int familySwatch;      // summary-legend swatch that selects this scheme, or kNoSwatch
};

inline constexpr int kSchemeCount = 26;

// In list order: row k is the scheme at list position k.
inline constexpr std::array<SchemeRow, kSchemeCount> kSchemes{{
    // position, name, added, colour source, colour function, legend, family swatch
    {0, "Actinídeos", 19, ColorSource::AtomicNumber, ElementData::ColorActinides, 0, 10},
    {1, "Aluminóides", 22, ColorSource::AtomicNumber, ElementData::ColorAluminumGroup, kNoLegend, kNoSwatch},
    {2, "Blocos s, p, d, f", 8, ColorSource::AtomicNumber, ElementData::ColorBlock, 5, kNoSwatch},
    {3, "Calcogênios", 13, ColorSource::AtomicNumber, ElementData::ColorChalcogens, 0, 6},
    {4, "Carbonóides", 23, ColorSource::AtomicNumber, ElementData::ColorCarbonGroup, kNoLegend, kNoSwatch},
    {5, "Condutividade Térmica a 300K", 20, ColorSource::AtomicNumber, ElementData::ColorThermalConductivity, 8, kNoSwatch},
    {6, "Data da Descoberta", 6, ColorSource::AtomicNumber, ElementData::ColorDiscoveryDate, 3, kNoSwatch},
    {7, "Efeito Biológico", 2, ColorSource::AtomicNumber, ElementData::ColorBiologicalEffect, 1, kNoSwatch},
    {8, "Estado a 25 °C", 3, ColorSource::AtomicNumber, ElementData::ColorStateAt25C, 2, kNoSwatch},
    {9, "Estado a 700 °C", 4, ColorSource::AtomicNumber, ElementData::ColorStateAt700C, 2, kNoSwatch},
    {10, "Gases Nobres", 17, ColorSource::AtomicNumber, ElementData::ColorNobleGases, 0, 8},
    {11, "Halogênios", 14, ColorSource::AtomicNumber, ElementData::ColorHalogens, 0, 7},
    {12, "Lantanídeos", 18, ColorSource::AtomicNumber, ElementData::ColorLanthanides, 0, 9},
    {13, "Metais Alcalinos", 11, ColorSource::AtomicNumber, ElementData::ColorAlkaliMetals, 0, 0},
    {14, "Metais Alcalino-Terrosos", 12, ColorSource::AtomicNumber, ElementData::ColorAlkalineEarthMetals, 0, 1},
    {15, "Metais das Terras Raras", 21, ColorSource::AtomicNumber, ElementData::ColorRareEarthMetals, kNoLegend, kNoSwatch},
    {16, "Metais para Moeda", 25, ColorSource::AtomicNumber, ElementData::ColorCoinageMetals, 9, kNoSwatch},
    {17, "Não-Metais (Ametais)", 16, ColorSource::AtomicNumber, ElementData::ColorNonmetals, 0, 5},
    {18, "Nitrogenóides (Pnicogênios)", 24, ColorSource::AtomicNumber, ElementData::ColorNitrogenGroup, kNoLegend, kNoSwatch},
    {19, "Número Atômico", 5, ColorSource::AtomicNumberRamp, nullptr, kNoLegend, kNoSwatch},
    {20, "Propriedades (Resumo)", 1, ColorSource::InitialColors, nullptr, 0, kNoSwatch},
    {21, "Raio Atômico", 10, ColorSource::AtomicNumber, ElementData::ColorAtomicRadius, 7, kNoSwatch},
    {22, "Rede Cristalográfica", 9, ColorSource::CellIndex, ElementData::ColorCrystalLattice, 6, kNoSwatch},
    {23, "Semi-Metais (Metalóides) - (ANTIGA)", 15, ColorSource::AtomicNumber, ElementData::ColorSemimetals, 0, kNoSwatch},
    {24, "Supercondutores em Baixas Temperaturas", 7, ColorSource::AtomicNumber, ElementData::ColorSuperconductivity, 4, kNoSwatch},
    {25, "Transférmios", 26, ColorSource::AtomicNumber, ElementData::ColorTransfermium, 10, kNoSwatch},
}};

QString schemeName(const SchemeRow &scheme);

// nullptr when no scheme has that name / that swatch.
const SchemeRow *schemeNamed(const QString &name);
const SchemeRow *schemeForSwatch(int swatch);

// The scheme painted from the start-up colours ("Propriedades (Resumo)").
const SchemeRow &summaryScheme();

// The names in the order start-up adds them.
std::array<QString, kSchemeCount> schemeNamesInAddedOrder();

using CellColors = std::array<ElementData::ColorValue, ElementData::kElementCount>;

// The colour `scheme` gives cell `cellIndex` (0..117).
ElementData::ColorValue schemeCellColor(const SchemeRow &scheme, int cellIndex, const CellColors &initialColors);

// Alphabetical, ignoring case, accents and punctuation: "Metais Alcalinos" comes before
// "Metais Alcalino-Terrosos".
bool schemeNameLess(const QString &a, const QString &b);

// Inserts `name` where it keeps `list` sorted and returns that position.
int insertSchemeName(QComboBox *list, const QString &name);

} // namespace zelmora
