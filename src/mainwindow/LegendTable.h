#pragma once

// What each legend panel says: its rows of swatch and caption, top to bottom.

#include "elementdata/ElementData.h"

#include <span>
#include <string_view>

namespace zelmora {

struct LegendRow {
    int swatch;                    // lblLegenda index; swatch clicks report it
    ElementData::ColorValue color;
    std::string_view caption;      // UTF-8
    int captionLines = 1;          // a two-line caption pushes the next row down
    std::string_view swatchToolTip = {};
    std::string_view captionToolTip = {};
    int captionWidthTwips = 0;     // 0: up to the panel's right edge
};

struct LegendPanel {
    int widthTwips;
    std::span<const LegendRow> rows;
};

inline constexpr int kLegendPanelCount = 11;
inline constexpr int kLegendHeadingIndex = 63; // the heading "Legenda" is lblLegenda(63)

// Panel n is pctLeg(n).
std::span<const LegendPanel, kLegendPanelCount> legendPanels();

} // namespace zelmora
