#include "mainwindow/TableGrid.h"

#include "elementdata/SchemeLegends.h"

namespace zelmora::grid {

namespace {

// A run of consecutive atomic numbers side by side in one row.
struct GridRun {
    int row;
    int firstColumn;
    int firstNumber;
    int lastNumber;
};

constexpr GridRun kGridRuns[] = {
    {1, 1, 1, 1},     {1, 18, 2, 2},     {2, 1, 3, 4},      {2, 13, 5, 10},   {3, 1, 11, 12},
    {3, 13, 13, 18},  {4, 1, 19, 36},    {5, 1, 37, 54},    {6, 1, 55, 56},   {6, 4, 72, 86},
    {7, 1, 87, 88},   {7, 4, 104, 118},  {8, 3, 57, 71},    {9, 3, 89, 103},
};

// Atomic numbers first..last share one colour.
struct ColorRun {
    ElementData::ColorValue color;
    int first;
    int last;
};

// Gases dark red, liquids blue, the unconfirmed odd elements dark grey; everything else black.
constexpr ColorRun kStateTextColors[] = {
    {0x000080, 1, 2},    {0x000080, 7, 10},   {0x000080, 17, 18},   {0x000080, 36, 36},
    {0x000080, 54, 54},  {0x000080, 86, 86},
    {0xC00000, 35, 35},  {0xC00000, 80, 80},  {0xC00000, 112, 112},
    {0x404040, 113, 113}, {0x404040, 115, 115}, {0x404040, 117, 117},
};

template <std::size_t N>
constexpr ElementData::ColorValue colorOf(const ColorRun (&runs)[N], int cellIndex, ElementData::ColorValue otherwise)
{
    const int z = cellIndex + 1;
    for (const ColorRun &run : runs)
        if (z >= run.first && z <= run.last)
            return run.color;
    return otherwise;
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
        const int column = run.firstColumn + (z - run.firstNumber);
        return {run.row, column, columnLeft(column), rowTop(run.row)};
    }
    return {};
}

ElementData::ColorValue startUpBackColor(int cellIndex) { return ElementData::SummaryColor(std::int16_t(cellIndex + 1)); }

ElementData::ColorValue stateTextColor(int cellIndex) { return colorOf(kStateTextColors, cellIndex, 0x000000); }

} // namespace zelmora::grid
