/*
 * Maps atomic numbers to places on a nine-row grid and back, and gives each cell its symbol,
 * start-up back colour and state text colour. kGridRuns is the one table behind both directions:
 * cellPlace scans it for the run holding an atomic number, cellAt scans it for the run covering a
 * row and column, and cellAbove and cellBelow step one row through cellAt. Cell indices are atomic
 * number minus one throughout, so each lookup adds or subtracts one at its edge.
 */
#include "mainwindow/TableGrid.h"

#include "elementdata/SchemeLegends.h"

#include <algorithm>
#include <iterator>

namespace zelmora::grid {

namespace {

// A run of consecutive atomic numbers side by side in one row.
struct GridRun {
    int row;
    int firstColumn;
    int firstNumber;
    int lastNumber;
};

// Each run fills columns from firstColumn on. Rows 8 and 9 start at column 3, while rows 6 and 7
// resume at column 4 after their first two cells, so column 3 stays empty in rows 6 and 7.
constexpr GridRun kGridRuns[] = {
    {1, 1, 1, 1},     {1, 18, 2, 2},     {2, 1, 3, 4},      {2, 13, 5, 10},   {3, 1, 11, 12},
    {3, 13, 13, 18},  {4, 1, 19, 36},    {5, 1, 37, 54},    {6, 1, 55, 56},   {6, 4, 72, 86},
    {7, 1, 87, 88},   {7, 4, 104, 118},  {8, 3, 57, 71},    {9, 3, 89, 103},
};

// The cells' text colours tell the state at normal conditions: gases dark red, liquids blue
// (copernicium, only predicted to be one, too; oganesson, only predicted to be a gas, not), the
// odd elements not yet confirmed dark grey; everything else, the solids, black.
constexpr ElementData::ColorValue kLiquidText = 0xC00000;
constexpr ElementData::ColorValue kUnconfirmedText = 0x404040;
// Atomic numbers, checked only after the gas and liquid tests, so an unconfirmed element whose
// state is a liquid still gets the liquid colour.
constexpr int kUnconfirmed[] = {113, 115, 117};

// An index outside 0..117 has row 0, so no neighbour is looked up. Otherwise cellAt decides: index
// 56 (row 8, column 3) has index 88 below it and nothing above, since row 7 has no cell in column
// 3.
std::optional<int> sameColumn(int cellIndex, int rowStep)
{
    const CellPlace place = cellPlace(cellIndex);
    if (place.row == 0)
        return std::nullopt;
    return cellAt(place.row + rowStep, place.column);
}

} // namespace

const std::array<std::string_view, kCellCount> kSymbols = {
    "H",   "He",  "Li",  "Be",  "B",   "C",   "N",   "O",   "F",   "Ne",  //   1..10
    "Na",  "Mg",  "Al",  "Si",  "P",   "S",   "Cl",  "Ar",  "K",   "Ca",  //  11..20
    "Sc",  "Ti",  "V",   "Cr",  "Mn",  "Fe",  "Co",  "Ni",  "Cu",  "Zn",  //  21..30
    "Ga",  "Ge",  "As",  "Se",  "Br",  "Kr",  "Rb",  "Sr",  "Y",   "Zr",  //  31..40
    "Nb",  "Mo",  "Tc",  "Ru",  "Rh",  "Pd",  "Ag",  "Cd",  "In",  "Sn",  //  41..50
    "Sb",  "Te",  "I",   "Xe",  "Cs",  "Ba",  "La",  "Ce",  "Pr",  "Nd",  //  51..60
    "Pm",  "Sm",  "Eu",  "Gd",  "Tb",  "Dy",  "Ho",  "Er",  "Tm",  "Yb",  //  61..70
    "Lu",  "Hf",  "Ta",  "W",   "Re",  "Os",  "Ir",  "Pt",  "Au",  "Hg",  //  71..80
    "Tl",  "Pb",  "Bi",  "Po",  "At",  "Rn",  "Fr",  "Ra",  "Ac",  "Th",  //  81..90
    "Pa",  "U",   "Np",  "Pu",  "Am",  "Cm",  "Bk",  "Cf",  "Es",  "Fm",  //  91..100
    "Md",  "No",  "Lr",  "Rf",  "Db",  "Sg",  "Bh",  "Hs",  "Mt",  "Ds",  // 101..110
    "Rg",  "Cn",  "Nh",  "Fl",  "Mc",  "Lv",  "Ts",  "Og",                // 111..118
};

CellPlace cellPlace(int cellIndex)
{
    const int z = cellIndex + 1;
    for (const GridRun &run : kGridRuns) {
        if (z < run.firstNumber || z > run.lastNumber)
            continue;
        // For index 25 (z 26) the run {4, 1, 19, 36} matches: column 1 + 7 = 8, left 390 + 450 × 7
        // = 3540, top 510 + 420 × 3 = 1770.
        const int column = run.firstColumn + (z - run.firstNumber);
        return {run.row, column, columnLeft(column), rowTop(run.row)};
    }
    return {};
}

std::optional<int> cellAt(int row, int column)
{
    for (const GridRun &run : kGridRuns) {
        const int offset = column - run.firstColumn;
        // The offset is bounded by the run's length, so row 6, column 3 falls between that row's
        // two runs and gives none.
        if (run.row == row && offset >= 0 && offset <= run.lastNumber - run.firstNumber)
            return run.firstNumber + offset - 1;
    }
    return std::nullopt;
}

std::optional<int> cellAbove(int cellIndex) { return sameColumn(cellIndex, -1); }

std::optional<int> cellBelow(int cellIndex) { return sameColumn(cellIndex, +1); }

// The record lookups take the atomic number, hence the + 1 and the narrowing to int16.
ElementData::ColorValue startUpBackColor(int cellIndex) { return ElementData::SummaryColor(std::int16_t(cellIndex + 1)); }

ElementData::ColorValue stateTextColor(int cellIndex)
{
    const int z = cellIndex + 1;
    const ElementData::StateAtCNTP state = ElementData::GetStateClassAtCNTP(std::int16_t(z));
    if (state.state == ElementData::State::Gas && !state.predicted)
        return kGasTextColor;
    if (state.state == ElementData::State::Liquid)
        return kLiquidText;
    if (std::find(std::begin(kUnconfirmed), std::end(kUnconfirmed), z) != std::end(kUnconfirmed))
        return kUnconfirmedText;
    return kSolidTextColor;
}

} // namespace zelmora::grid
