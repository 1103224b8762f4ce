// Lattice, state and origin texts: fixed tables from atomic-number lists to texts.

#include "elementdata/AtomicNumberRanges.h"
#include "elementdata/ElementData.h"

#include <algorithm>
#include <string_view>

namespace ElementData {
namespace {

using detail::AtomicNumberRange;
using detail::ClassRow;
using detail::Classify;
using detail::IsElement;
using TextRow = ClassRow<std::string_view>;

// Classify returns the first row of kLatticeNames whose list holds z, so if a number appeared in
// two lists, the row listed earlier would win.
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
// These map to "---", which is also the text for any element from 1 to 118 that no list holds.
constexpr AtomicNumberRange kNoLattice[] = {85, 86, 87, {99, 102}, {104, 118}};

// ColorCrystalLattice looks these texts up by exact match in kLattices; "---" has no entry there
// and so gives NotInClassColor.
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
constexpr AtomicNumberRange kSolidsPredicted[] = {{100, 111}, {113, 117}};
constexpr AtomicNumberRange kGasesPredicted[] = {118};
constexpr AtomicNumberRange kLiquidsPredicted[] = {112};

// An element in none of these lists falls back to the default {} of GetStateClassAtCNTP: solid,
// not predicted.
constexpr ClassRow<StateAtCNTP> kStates[] = {
    {{State::Gas, false}, kGases},
    {{State::Liquid, false}, kLiquids},
    {{State::Solid, true}, kSolidsPredicted},
    {{State::Gas, true}, kGasesPredicted},
    {{State::Liquid, true}, kLiquidsPredicted},
};

// Neptunium and plutonium occur in traces in uranium ores; from americium on, only reactors and
// accelerators make them.
constexpr AtomicNumberRange kArtificial[] = {61, {95, 118}};

// One "0.76E+2" entry, "Fe2+ 0.76": the radius, "E", the charge's sign and size.
std::string IonText(std::string_view entry, std::string_view symbol)
{
    // At least one character must come before the 'E' and two after it (a sign and a digit).
    // "0.76E+" has e = 4 and a size of 6, so 4 + 2 >= 6 and it comes back as written.
    const std::size_t e = entry.find('E');
    if (e == std::string_view::npos || e == 0 || e + 2 >= entry.size())
        return std::string(entry);
    const std::string_view radius = entry.substr(0, e);
    const char sign = entry[e + 1];
    const std::string_view size = entry.substr(e + 2);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The radius may hold only digits and points, and the size only digits; size is never empty
    // after the length check above.
    if ((sign != '+' && sign != '-') || !std::all_of(size.begin(), size.end(), isDigit) ||
        !std::all_of(radius.begin(), radius.end(), [&](char c) { return isDigit(c) || c == '.'; }))
        return std::string(entry);

    // "0.76E+2" of "Fe" builds "Fe", then "2", then "+", then " 0.76", giving "Fe2+ 0.76".
    std::string text(symbol);
    if (size != "1")
        text += size;
    // This is a three-byte UTF-8 sequence, so the result's byte length is not its character count.
    text += sign == '+' ? "+" : "\u2212"; // the minus sign, not a hyphen
    text += ' ';
    text += radius;
    return text;
}

} // namespace

std::string GetLatticeName(std::int16_t atomicNumber)
{
    if (!IsElement(atomicNumber))
        return {};
    // The fallback "---" is only reached for elements in no list, since out-of-range numbers
    // return "" above.
    return std::string(Classify<std::string_view>(kLatticeNames, "---", atomicNumber));
}

StateAtCNTP GetStateClassAtCNTP(std::int16_t atomicNumber)
{
    // There is no range check here; numbers outside 1..118 match no list and get the solid,
    // not-predicted default.
    return Classify<StateAtCNTP>(kStates, {}, atomicNumber);
}

std::string GetStateAtCNTP(std::int16_t atomicNumber)
{
    const StateAtCNTP state = GetStateClassAtCNTP(atomicNumber);
    std::string text = state.state == State::Gas ? "Gasoso" : state.state == State::Liquid ? "Líquido" : "Sólido";
    if (state.predicted)
        text += " (?)";
    return text;
}

std::string GetOriginName(std::int16_t atomicNumber)
{
    if (!IsElement(atomicNumber))
        return {};
    // Every element from 1 to 118 that is not in kArtificial is named natural.
    return detail::Contains(kArtificial, atomicNumber) ? "Artificial" : "Natural";
}

std::string IonicRadiusText(std::string_view entries, std::string_view symbol)
{
    constexpr std::string_view separator = " / ";
    if (entries.empty() || entries == "---")
        return std::string(entries);
    std::string text;
    // `start <= size` lets a text ending in " / " give one more, empty piece. For "0.76E+2 /
    // 0.64E+3" the first piece ends at 7, start moves to 10, the second piece runs to 17, and
    // start becomes 20, which ends the loop.
    for (std::size_t start = 0; start <= entries.size();) {
        // When no separator remains, find gives npos, and min clamps it to the end of the text.
        const std::size_t end = std::min(entries.find(separator, start), entries.size());
        if (start > 0)
            text += "; ";
        text += IonText(entries.substr(start, end - start), symbol);
        start = end + separator.size();
    }
    // One unit for all, as the narrow box has room for.
    return text + " Å";
}

} // namespace ElementData
