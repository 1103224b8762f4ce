#pragma once

// The twelve crystal lattices with the colour the table and its legend paint them in.

#include "elementdata/ElementData.h"

#include <array>
#include <string_view>

namespace ElementData {

struct LatticeEntry {
    std::string_view name;    // as GetLatticeName gives it
    int swatch;               // legend swatch number
    ColorValue color;
    std::string_view caption; // legend caption
};

inline constexpr std::array<LatticeEntry, 12> kLattices{{
    {"Cúbica", 30, 0x99A8FF, "Cúbica"},
    {"Cúbica de Corpo Centrado", 31, 0x50EEFF, "Cúb. de Corpo Centrado"},
    {"Cúbica de Face Centrada", 32, 0xE8A44F, "Cúb. de Face Centrada"},
    {"Diamante", 33, 0xFF8080, "Diamante"},
    {"Hexagonal", 34, 0xFF5CFF, "Hexagonal"},
    {"Hexagonal Compacta", 35, 0x00D189, "Hexagonal Compacta"},
    {"Monoclínica", 36, 0xA57C58, "Monoclínica"},
    {"Ortorrômbica", 37, 0xE0E0E0, "Ortorrômbica"},
    {"Romboédrica", 38, 0x3EC1C1, "Romboédrica"},
    {"Tetragonal", 39, 0x5E8BAD, "Tetragonal"},
    {"Triclínica", 40, 0x54668D, "Triclínica"},
    {"Trigonal", 41, 0x00CCFF, "Trigonal"},
}};

} // namespace ElementData
