/*
 * Holds, as compile-time constants, what each legend panel lists: its rows of swatch number,
 * colour, caption and layout extras, top to bottom. Each scheme's rows sit in their own array, and
 * kPanels gathers them, in panel order, with the panel's width in twips. The lattice rows are not
 * written out here but copied from ElementData::kLattices. legendPanels is the only way out and
 * hands back a fixed-size view of kPanels.
 */
#include "mainwindow/LegendTable.h"

#include "elementdata/LatticeTable.h"

#include <array>

namespace zelmora {

namespace {

using ElementData::NotInClassColor;

// In kSummary, the Hydrogen row passes this note twice, once as its swatch tool tip and once as
// its caption tool tip.
constexpr std::string_view kHydrogenNote = "O H é anômalo e pode ser também considerado como um elemento do grupo 17.";

// The system's own classification: the colours the cells have when the window opens.
constexpr LegendRow kSummary[] = {
    {0, 0xDA8536, "Metais Alcalinos"},
    {1, 0xE8A44F, "Metais Alcalino - Terrosos"},
    {2, 0xFFBB66, "Metais de Transição"},
    {3, 0xEE9944, "Outros Metais"},
    {5, 0x00CCFF, "Não - Metais (Ametais)"},
    {6, 0x99A8FF, "Ametais Calcogênios"},
    {7, 0xC4C2FF, "Ametais Halogênios"},
    {8, 0x00D189, "Gases Nobres"},
    {9, 0x50EEFF, "Série dos Lantanídeos"},
    {10, 0x5E8BAD, "Série dos Actinídeos"},
    {11, 0xFFFFFF, "Hidrogênio", 1, kHydrogenNote, kHydrogenNote},
    {4, 0xC0C0C0, "Sem dados", 1, "Não possui dados."},
};

constexpr LegendRow kBiologicalEffect[] = {
    {12, 0x99A8FF, "Essencial"},
    {13, 0xFF8080, "Traços Essenciais"},
    {14, 0x00D189, "Tóxico"},
    {15, 0xFFFF00, "Radioativo"},
    {16, NotInClassColor, "Baixo Impacto"},
};

// Rows are listed in display order, not swatch order: swatch numbers such as 51 to 53 appear in
// later panels out of sequence.
constexpr LegendRow kPhysicalState[] = {
    {17, 0x00D189, "Gasoso"},
    {18, 0xEAA76A, "Líquido"},
    {19, 0x8A68FF, "Sólido"},
    {51, NotInClassColor, "Sem dados"},
};

constexpr LegendRow kDiscoveryDate[] = {
    {20, 0xEAA76A, "Antes do século 18"},
    {21, 0x00D189, "Século 18"},
    {22, 0x50EEFF, "Século 19"},
    {23, 0x5E8BAD, "Século 20"},
    {52, 0x8594EB, "Século 21"},
    {53, NotInClassColor, "Sem dados"},
};

constexpr LegendRow kSuperconductors[] = {
    {24, 0x00D189, "Supercondutores"},
    {25, 0xEAA76A, "Supercondutores sob pressão", 2},
};

// The blocks read S, P, D, F down the panel while their swatch numbers run from 29 down to 26.
constexpr LegendRow kBlocks[] = {
    {29, 0x00D189, "Bloco S"},
    {28, 0x50EEFF, "Bloco P"},
    {27, 0xE8A44F, "Bloco D"},
    {26, 0x8594EB, "Bloco F"},
};

// The lattice legend is painted from the same table as the lattice scheme's cells.
constexpr auto kCrystalLattice = [] {
    // The lambda is invoked at once as a constant expression, so the array is filled at compile
    // time and always has one row per kLattices entry.
    std::array<LegendRow, ElementData::kLattices.size()> rows{};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const ElementData::LatticeEntry &lattice = ElementData::kLattices[k];
        // Only swatch, colour and caption are copied; the other fields keep their defaults: one
        // caption line, no tool tips, full width.
        rows[k] = {lattice.swatch, lattice.color, lattice.caption};
    }
    return rows;
}();

// Rows follow the ranges in size order; swatch 42 falls between 48 and 49.
constexpr LegendRow kAtomicRadius[] = {
    {44, 0x00CCFF, "0 à  0,65 Å"},
    {45, 0x50EEFF, "0,66 à 1 Å"},
    {46, 0x00D189, "1 à 1,32 Å"},
    {47, 0xFFBB66, "1,33 à 1,65 Å"},
    {48, 0xEE9944, "1,66 à 1,99 Å"},
    {42, 0xC4C2FF, "2 à 2,22 Å"},
    {49, 0x5E8BAD, "2,23 à 2,65 Å"},
    {50, 0x99A8FF, "Maior que 2,65 Å"},
    {43, NotInClassColor, "Sem dados"},
};

// Cells of "Maior que 232 W/m/K" are painted 0x538BAD, a shade next to their swatch.
constexpr LegendRow kThermalConductivity[] = {
    {59, 0xEAA76A, "0 à 32 W/m/K"},
    {58, 0x00D189, "33 à 65 W/m/K"},
    {57, 0x50EEFF, "66 à 99 W/m/K"},
    {56, 0x8A68FF, "100 à 132 W/m/K"},
    {54, 0x00CCFF, "133 à 165 W/m/K"},
    {55, 0x99A8FF, "166 à 199 W/m/K"},
    {60, 0xC4C2FF, "200 à 232 W/m/K"},
    {61, 0x5E8BAD, "Maior que 232 W/m/K"},
    {62, NotInClassColor, "Sem dados"},
};

// The cells of "Não usados" are NotInClassColor; the swatch is a lighter grey.
constexpr LegendRow kCoinageMetals[] = {
    {72, 0x50EEFF, "Usados para fabricação de moedas", 2},
    {74, 0xE0E0E0, "Não usados"},
};

// The other cells of this scheme have no row. The narrow caption breaks after "Elementos".
constexpr LegendRow kTransfermium[] = {
    {.swatch = 64, .color = 0x8594EB, .caption = "Elementos Transférmios", .captionLines = 2, .captionWidthTwips = 1200},
};

// Every panel except the summary, which is 2295 twips wide.
constexpr int kPanelWidth = 2235;

// The order here fixes each panel's number. Too many entries fail to compile, while a missing one
// would leave a trailing panel value-initialised with no rows.
constexpr std::array<LegendPanel, kLegendPanelCount> kPanels{{
    {2295, kSummary},
    {kPanelWidth, kBiologicalEffect},
    {kPanelWidth, kPhysicalState},
    {kPanelWidth, kDiscoveryDate},
    {kPanelWidth, kSuperconductors},
    {kPanelWidth, kBlocks},
    {kPanelWidth, kCrystalLattice},
    {kPanelWidth, kAtomicRadius},
    {kPanelWidth, kThermalConductivity},
    {kPanelWidth, kCoinageMetals},
    {kPanelWidth, kTransfermium},
}};

} // namespace

// The span views the static table, so it stays valid for the whole run; converting to the fixed
// extent checks the size at compile time.
std::span<const LegendPanel, kLegendPanelCount> legendPanels() { return kPanels; }

} // namespace zelmora
