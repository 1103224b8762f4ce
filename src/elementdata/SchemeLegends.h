#pragma once

// What the legends of the colour schemes say, read from the same class rows as the scheme
// colour functions, so a swatch always shows the colour of the cells it explains.

#include "elementdata/ElementData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ElementData {

// One row of a legend: a swatch (numbered, as the window addresses it) and its caption.
struct LegendEntry {
    int swatch = 0;
    ColorValue color = 0;
    std::string_view caption; // UTF-8
};

// The legends, numbered as the legend panels of the main window.
enum class Legend {
    Summary,
    BiologicalEffect,
    PhysicalState, // both state schemes
    DiscoveryDate,
    Superconductivity,
    Block,
    CrystalLattice,
    AtomicRadius,
    ThermalConductivity,
    CoinageMetals,
    Transfermium,
    StateAtTemperature, // the state at the temperature the user sets
    ValueGradient,      // any value gradient: its "Sem dados" row; the colour bar is drawn apart
};
inline constexpr int kLegendCount = 13;

// The rows of `legend`, top to bottom.
std::span<const LegendEntry> LegendEntries(Legend legend);

// The row of `legend` that explains a cell painted `cellColor`: its class's row, also where
// the cells take a shade of their own beside the swatch's (the hottest conductors, element 113
// in the summary, the metals not used for coins). None for a colour of no class with a row.
std::optional<LegendEntry> LegendEntryForCell(Legend legend, ColorValue cellColor);

// The colour a cell opens with: the system's own classification, explained by the summary
// legend; white outside 1..118.
ColorValue SummaryColor(std::int16_t atomicNumber);

} // namespace ElementData
