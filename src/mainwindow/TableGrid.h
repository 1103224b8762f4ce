#pragma once

// The periodic-table grid as data: where each cell stands (twips on the table canvas), the
// symbols the cells are built with, their start-up back colours and their state colours.

#include "elementdata/ElementData.h"

#include <array>
#include <optional>
#include <string_view>

namespace zelmora::grid {

constexpr int kCellCount = ElementData::kElementCount;

constexpr int kCellWidth = 435;
constexpr int kCellHeight = 405;
constexpr int kColumnPitch = 450;
constexpr int kRowPitch = 420;
constexpr int kFirstLeft = 390;
constexpr int kFirstTop = 510;

// Rows 1..7 are the periods; 8 holds lanthanum to lutetium, 9 actinium to lawrencium.
constexpr int kLanthanideRow = 8;
constexpr int kActinideRow = 9;

constexpr int columnLeft(int column) { return kFirstLeft + kColumnPitch * (column - 1); }

constexpr int rowTop(int row)
{
    // The f-block rows stand apart from the periods, after a wider gap.
    return row == kLanthanideRow ? 3600 : row == kActinideRow ? 4020 : kFirstTop + kRowPitch * (row - 1);
}

struct CellPlace {
    int row = 0;
    int column = 0;
    int left = 0; // twips on the table canvas
    int top = 0;
};

// Place of cell `cellIndex` (atomic number - 1); row 0 outside 0..117.
CellPlace cellPlace(int cellIndex);

// The cell standing at a place of the grid; none at empty places and markers.
std::optional<int> cellAt(int row, int column);

// The cell one row up or down in the same column of the nine rows, if one stands there: what
// the Up and Down keys move to. The f-block rows follow period 7 in this count.
std::optional<int> cellAbove(int cellIndex);
std::optional<int> cellBelow(int cellIndex);

// The selection frame around the selected cell: 474 x 450 twips, 10 twips above and left of it.
constexpr int kFrameOffset = 10;
constexpr int kFrameWidth = 474;
constexpr int kFrameHeight = 450;

// The caption each cell is built with: its chemical symbol.
extern const std::array<std::string_view, kCellCount> kSymbols;

// The back colour each cell opens with: the summary colours (0x00BBGGRR).
ElementData::ColorValue startUpBackColor(int cellIndex);

// Text colour of each cell for the whole run: the element's state at normal conditions. The
// state legend shows the colours of gases and solids too.
constexpr ElementData::ColorValue kGasTextColor = 0x000080;
constexpr ElementData::ColorValue kSolidTextColor = 0x000000;
ElementData::ColorValue stateTextColor(int cellIndex);

// The state legend, which says what those colours mean: its heading and lines, each in its colour.
struct StateLegendLine {
    std::string_view text; // UTF-8
    ElementData::ColorValue color;
};
inline constexpr std::string_view kStateLegendHeading = "Estado às CNTP";
inline constexpr std::array<StateLegendLine, 3> kStateLegendLines{{
    {"Azul para líquidos", 0xFF0000},
    {"Preto para sólidos", kSolidTextColor},
    {"Vermelho para gasosos", kGasTextColor},
}};

} // namespace zelmora::grid
