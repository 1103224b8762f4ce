// Lattice, state and origin texts: fixed tables from atomic-number lists to texts.

#include "elementdata/AtomicNumberRanges.h"
#include "elementdata/ElementData.h"

#include <string_view>

namespace ElementData {
namespace {

using detail::AtomicNumberRange;
using detail::ClassRow;
using detail::Classify;
using detail::IsElement;
using TextRow = ClassRow<std::string_view>;

constexpr AtomicNumberRange kHexagonalClosePacked[] = {1, 4, 6, 7, 12, 21, 22, 27, 30, 39, 40, 43, 44, 48, 51, 57, 58,
                                                       59, 60, {64, 69}, 71, 72, 75, 76, 81, {95, 98}};
constexpr AtomicNumberRange kFaceCentredCubic[] = {2, 10, 13, 18, 20, 28, 29, 32, 36, 38, 45,
                                                   46, 47, 54, 70, 77, 78, 79, 82, 89, 90, 103};
constexpr AtomicNumberRange kBodyCentredCubic[] = {3, 11, 19, 23, 24, 26, 37, 41, 42, 55, 56, 63, 73, 74, 88};
constexpr AtomicNumberRange kMonoclinic[] = {8, 9, 34, 83, 94};
constexpr AtomicNumberRange kRhombohedral[] = {5, 80};
constexpr AtomicNumberRange kDiamond[] = {14};
constexpr AtomicNumberRange kTriclinic[] = {15};
constexpr AtomicNumberRange kOrthorhombic[] = {16, 17, 31, 35, 53, 92, 93};
constexpr AtomicNumberRange kCubic[] = {25, 84};
constexpr AtomicNumberRange kTrigonal[] = {33, 52, 62};
constexpr AtomicNumberRange kTetragonal[] = {49, 50, 91};
constexpr AtomicNumberRange kHexagonal[] = {61};
constexpr AtomicNumberRange kNoLattice[] = {85, 86, 87, {99, 102}, {104, 118}};

constexpr TextRow kLatticeNames[] = {
    {"Hexagonal Compacta", kHexagonalClosePacked},
    {"Cúbica de Face Centrada", kFaceCentredCubic},
    {"Cúbica de Corpo Centrado", kBodyCentredCubic},
    {"Monoclínica", kMonoclinic},
    {"Romboédrica", kRhombohedral},
    {"Diamante", kDiamond},
    {"Triclínica", kTriclinic},
    {"Ortorrômbica", kOrthorhombic},
    {"Cúbica", kCubic},
    {"Trigonal", kTrigonal},
    {"Tetragonal", kTetragonal},
    {"Hexagonal", kHexagonal},
    {"---", kNoLattice},
};

constexpr AtomicNumberRange kGases[] = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
constexpr AtomicNumberRange kLiquids[] = {35, 80};
constexpr AtomicNumberRange kSolidsUncertain[] = {{100, 111}, {113, 117}};
constexpr AtomicNumberRange kGasesUncertain[] = {118};
constexpr AtomicNumberRange kLiquidsUncertain[] = {112};

constexpr TextRow kStates[] = {
    {"Gasoso", kGases},
    {"Líquido", kLiquids},
    {"Sólido (?)", kSolidsUncertain},
    {"Gasoso (?)", kGasesUncertain},
    {"Líquido (?)", kLiquidsUncertain},
};

constexpr AtomicNumberRange kArtificial[] = {61, 95, {97, 118}};

} // namespace

std::string GetLatticeName(std::int16_t atomicNumber)
{
    if (!IsElement(atomicNumber))
        return {};
    return std::string(Classify<std::string_view>(kLatticeNames, "---", atomicNumber));
}

std::string GetStateAtCNTP(std::int16_t atomicNumber)
{
    return std::string(Classify<std::string_view>(kStates, "Sólido", atomicNumber));
}

std::string GetOriginName(std::int16_t atomicNumber)
{
    if (!IsElement(atomicNumber))
        return {};
    return detail::Contains(kArtificial, atomicNumber) ? "Artificial" : "Natural";
}

} // namespace ElementData
