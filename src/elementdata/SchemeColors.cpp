// The colour of every element in each classification scheme, held as tables of
// atomic-number lists: one row per class, one colour per row.

#include "elementdata/AtomicNumberRanges.h"
#include "elementdata/ElementData.h"
#include "elementdata/LatticeTable.h"

namespace ElementData {
namespace {

using detail::AtomicNumberRange;
using detail::Classify;
using ColorRow = detail::ClassRow<ColorValue>;

ColorValue ColorOf(std::span<const ColorRow> rows, ColorValue others, std::int16_t z)
{
    return Classify<ColorValue>(rows, others, z);
}

// A family scheme is a one-row class table whose "all others" is NotInClassColor.
ColorValue FamilyColor(ColorValue familyColor, detail::AtomicNumberList members, std::int16_t z)
{
    return detail::Contains(members, z) ? familyColor : NotInClassColor;
}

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
constexpr AtomicNumberRange kRareEarths[] = {21, 39, {57, 71}, {89, 103}};
constexpr AtomicNumberRange kCoinage[] = {13, 29, 47, 79};
constexpr AtomicNumberRange kTransfermium[] = {{101, 111}};
constexpr AtomicNumberRange kAluminumGroup[] = {5, 13, 31, 49, 81, 113};
constexpr AtomicNumberRange kCarbonGroup[] = {6, 14, 32, 50, 82, 114};
constexpr AtomicNumberRange kNitrogenGroup[] = {7, 15, 33, 51, 83, 115};
} // namespace family

namespace biological {
constexpr AtomicNumberRange kEssential[] = {1, 6, 7, 8, 11, 12, 15, 16, 17, 19, 20};
constexpr AtomicNumberRange kTraceEssential[] = {5, 9, 14, 23, {25, 30}, 34, 42, 50, 53};
constexpr AtomicNumberRange kToxic[] = {4, 33, 48, 51, {80, 83}};
constexpr AtomicNumberRange kRadioactive[] = {3, 43, 61, {84, 118}};
constexpr ColorRow kRows[] = {
    {0x99A8FF, kEssential}, {0xFF8080, kTraceEssential}, {0x00D189, kToxic}, {0xFFFF00, kRadioactive}};
constexpr ColorValue kLowImpact = 0xD1C9B8;
} // namespace biological

namespace state25 {
constexpr AtomicNumberRange kGas[] = {1, 2, {7, 10}, 17, 18, 36, 54, 86, 118};
constexpr AtomicNumberRange kLiquid[] = {35, 80, 112};
constexpr ColorRow kRows[] = {{0x00D189, kGas}, {0xEAA76A, kLiquid}};
constexpr ColorValue kSolid = 0x8A68FF;
} // namespace state25

namespace state700 {
constexpr AtomicNumberRange kGas[] = {1, 2, {7, 10}, {15, 18}, {33, 37}, 53, 54, 55, 80, 85, 86, 87, 118};
constexpr AtomicNumberRange kLiquid[] = {3, 11, 12, 13, 19, 30, 31, {48, 52}, {81, 84}};
constexpr AtomicNumberRange kNoData[] = {112};
constexpr ColorRow kRows[] = {{0x00D189, kGas}, {0xEAA76A, kLiquid}, {0xD1C9B8, kNoData}};
constexpr ColorValue kSolid = 0x8A68FF;
} // namespace state700

namespace discovery {
constexpr AtomicNumberRange kBefore18th[] = {6, 16, 26, 29, 30, 33, 47, 50, 78, 79, 80, 82};
constexpr AtomicNumberRange k18th[] = {1, 7, 8, 15, 17, 22, 24, 25, 27, 28, 42, 51, 52, 74, 83};
constexpr AtomicNumberRange k20th[] = {43, 60, 61, 67, 70, 71, 72, 75, 85, 86, 87, 91, {93, 109}, 111, 112, 114, 116, 118};
constexpr AtomicNumberRange k21st[] = {110, 113};
constexpr AtomicNumberRange kNoData[] = {115, 117};
constexpr ColorRow kRows[] = {
    {0xEAA76A, kBefore18th}, {0x00D189, k18th}, {0x5E8BAD, k20th}, {0x8594EB, k21st}, {0xD1C9B8, kNoData}};
constexpr ColorValue k19th = 0x50EEFF;
} // namespace discovery

namespace superconductivity {
constexpr AtomicNumberRange kSuperconductors[] = {4, 13, 22, 23, 30, 31, {40, 45}, 48, 49, 50, 57,
                                                  {72, 77}, 80, 81, 82, 90, 91, 92, 95};
constexpr AtomicNumberRange kUnderPressure[] = {3, 5, 8, 14, 15, 16, 20, 21, 26, {32, 35}, 38, 39,
                                                51, 52, 53, 55, 56, 58, 71, 83};
constexpr ColorRow kRows[] = {{0x00D189, kSuperconductors}, {0xEAA76A, kUnderPressure}};
constexpr ColorValue kOthers = 0xD1C9B8;
} // namespace superconductivity

namespace block {
constexpr AtomicNumberRange kS[] = {{1, 4}, 11, 12, 19, 20, 37, 38, 55, 56, 87, 88};
constexpr AtomicNumberRange kP[] = {{5, 10}, {13, 18}, {31, 36}, {49, 54}, {81, 86}, {113, 118}};
constexpr AtomicNumberRange kF[] = {{57, 71}, {89, 103}};
constexpr ColorRow kRows[] = {{0x00D189, kS}, {0x50EEFF, kP}, {0x8594EB, kF}};
constexpr ColorValue kD = 0xE8A44F;
} // namespace block

namespace radius {
constexpr AtomicNumberRange kUpTo065[] = {8, 9, 10};
constexpr AtomicNumberRange kUpTo1[] = {5, 6, 7, 17, 18};
constexpr AtomicNumberRange kUpTo132[] = {4, 14, 15, 16, 24, {26, 29}, 35, 36, 53, 54};
constexpr AtomicNumberRange kUpTo199[] = {11, 20, 39, 48, 49, 58, 59, 60, {62, 72}, {81, 84}, 89, 95};
constexpr AtomicNumberRange kUpTo222[] = {1, 38, 56};
constexpr AtomicNumberRange kUpTo265[] = {19, 37, 88};
constexpr AtomicNumberRange kAbove265[] = {55, 87};
constexpr AtomicNumberRange kNoData[] = {2, 61, {96, 118}};
constexpr ColorRow kRows[] = {{0x00CCFF, kUpTo065}, {0x50EEFF, kUpTo1},    {0x00D189, kUpTo132},
                              {0xEE9944, kUpTo199}, {0xC4C2FF, kUpTo222},  {0x5E8BAD, kUpTo265},
                              {0x99A8FF, kAbove265}, {0xD1C9B8, kNoData}};
constexpr ColorValue kUpTo165 = 0xFFBB66;
} // namespace radius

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
constexpr ColorRow kRows[] = {{0xEAA76A, kUpTo32},  {0x00D189, kUpTo65},  {0x50EEFF, kUpTo99},
                              {0x8A68FF, kUpTo132}, {0x00CCFF, kUpTo165}, {0x99A8FF, kUpTo199},
                              {0xC4C2FF, kUpTo232}, {0x538BAD, kAbove232}, {0xD1C9B8, kNoData}};
} // namespace thermal

} // namespace

ColorValue ColorAlkaliMetals(std::int16_t z) { return FamilyColor(0xDA8536, family::kAlkali, z); }
ColorValue ColorAlkalineEarthMetals(std::int16_t z) { return FamilyColor(0xE8A44F, family::kAlkalineEarth, z); }
ColorValue ColorChalcogens(std::int16_t z) { return FamilyColor(0x99A8FF, family::kChalcogens, z); }
ColorValue ColorHalogens(std::int16_t z) { return FamilyColor(0xC4C2FF, family::kHalogens, z); }
ColorValue ColorSemimetals(std::int16_t z) { return FamilyColor(0x00CCFF, family::kSemimetals, z); }
ColorValue ColorNonmetals(std::int16_t z) { return FamilyColor(0x00CCFF, family::kNonmetals, z); }
ColorValue ColorNobleGases(std::int16_t z) { return FamilyColor(0x00D189, family::kNobleGases, z); }
ColorValue ColorLanthanides(std::int16_t z) { return FamilyColor(0x50EEFF, family::kLanthanides, z); }
ColorValue ColorActinides(std::int16_t z) { return FamilyColor(0x5E8BAD, family::kActinides, z); }
ColorValue ColorRareEarthMetals(std::int16_t z) { return FamilyColor(0x5E8BAD, family::kRareEarths, z); }
ColorValue ColorCoinageMetals(std::int16_t z) { return FamilyColor(0x50EEFF, family::kCoinage, z); }
ColorValue ColorTransfermium(std::int16_t z) { return FamilyColor(0x8594EB, family::kTransfermium, z); }
ColorValue ColorAluminumGroup(std::int16_t z) { return FamilyColor(0xE8A44F, family::kAluminumGroup, z); }
ColorValue ColorCarbonGroup(std::int16_t z) { return FamilyColor(0x8594EB, family::kCarbonGroup, z); }
ColorValue ColorNitrogenGroup(std::int16_t z) { return FamilyColor(0x8594EB, family::kNitrogenGroup, z); }

ColorValue ColorBiologicalEffect(std::int16_t z) { return ColorOf(biological::kRows, biological::kLowImpact, z); }
ColorValue ColorStateAt25C(std::int16_t z) { return ColorOf(state25::kRows, state25::kSolid, z); }
ColorValue ColorStateAt700C(std::int16_t z) { return ColorOf(state700::kRows, state700::kSolid, z); }
ColorValue ColorDiscoveryDate(std::int16_t z) { return ColorOf(discovery::kRows, discovery::k19th, z); }
ColorValue ColorSuperconductivity(std::int16_t z) { return ColorOf(superconductivity::kRows, superconductivity::kOthers, z); }
ColorValue ColorBlock(std::int16_t z) { return ColorOf(block::kRows, block::kD, z); }
ColorValue ColorAtomicRadius(std::int16_t z) { return ColorOf(radius::kRows, radius::kUpTo165, z); }

// Every element is listed; nothing outside 1..118 is ever painted, so those get the no-class colour.
ColorValue ColorThermalConductivity(std::int16_t z) { return ColorOf(thermal::kRows, NotInClassColor, z); }

ColorValue ColorCrystalLattice(std::int16_t cellIndex)
{
    const std::string name = GetLatticeName(static_cast<std::int16_t>(cellIndex + 1));
    for (const LatticeEntry &lattice : kLattices)
        if (lattice.name == name)
            return lattice.color;
    return NotInClassColor;
}

} // namespace ElementData
