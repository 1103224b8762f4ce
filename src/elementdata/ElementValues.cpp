/*
 * Turns the records' display texts into numbers. A Cursor walks a text, taking literals and
 * numbers and leaving the text untouched whenever a step fails. One reader per kind of slot is
 * built from those steps, and ReadRecordValue chooses the reader by slot and rejects any text with
 * characters left over. ElementValue reads every property of all 118 records on its first call,
 * keeps the results in a static table and returns references into it. SlotOf and that table both
 * index kSlots by the Property value, so kSlots must list slots in the order of the Property
 * enumeration.
 */
#include "elementdata/ElementValues.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace ElementData {
namespace {

// Reads a text from left to right; every step either takes what it expects or leaves the
// text as it was and says no.
class Cursor
{
public:
    // Holds only a view, so the text must outlive the cursor.
    explicit Cursor(std::string_view text)
        : m_rest(text)
    {
    }

    bool done() const { return m_rest.empty(); }

    // On a mismatch m_rest is left as it was, so callers can try one literal after another.
    bool take(std::string_view literal)
    {
        if (!m_rest.starts_with(literal))
            return false;
        m_rest.remove_prefix(literal.size());
        return true;
    }

    // A decimal number with "." as the point ("-259.14", "5"), with an exponent ("0.1E-09")
    // only where `exponent` allows one. `decimals` gets the digits after the point.
    std::optional<double> number(bool exponent = false, int *decimals = nullptr)
    {
        // afterPoint stays -1 until a point is seen and then counts the digits after it. For
        // "-259.14" the scan ends at 7 with afterPoint 2.
        std::size_t end = m_rest.starts_with('-') ? 1 : 0;
        const std::size_t digitsStart = end;
        int afterPoint = -1;
        while (end < m_rest.size()) {
            const char c = m_rest[end];
            if (c >= '0' && c <= '9') {
                if (afterPoint >= 0)
                    ++afterPoint;
            } else if (c == '.' && afterPoint < 0) {
                afterPoint = 0;
            } else {
                break;
            }
            ++end;
        }
        // Rejects "", "-", "5." and ".5", and also "-.5", because digitsStart skips the minus
        // sign.
        if (end == digitsStart || afterPoint == 0 || m_rest[digitsStart] == '.')
            return std::nullopt; // no digits, or a point without digits on both sides
        // An 'E' must be followed by an optional sign and at least one digit; "0.1E" fails as a
        // whole rather than stopping before the 'E'. Without `exponent`, the scan stops at the 'E'
        // and leaves it for the caller.
        if (exponent && end < m_rest.size() && m_rest[end] == 'E') {
            std::size_t expEnd = end + 1;
            if (expEnd < m_rest.size() && (m_rest[expEnd] == '-' || m_rest[expEnd] == '+'))
                ++expEnd;
            const std::size_t expDigits = expEnd;
            while (expEnd < m_rest.size() && m_rest[expEnd] >= '0' && m_rest[expEnd] <= '9')
                ++expEnd;
            if (expEnd == expDigits)
                return std::nullopt;
            end = expEnd;
        }
        double value = 0;
        const char *const last = m_rest.data() + end;
        // from_chars must consume exactly the scanned span, so the text is only consumed once both
        // agree.
        const auto [ptr, error] = std::from_chars(m_rest.data(), last, value);
        if (error != std::errc() || ptr != last)
            return std::nullopt;
        m_rest.remove_prefix(end);
        if (decimals)
            *decimals = std::max(afterPoint, 0);
        return value;
    }

private:
    std::string_view m_rest;
};

constexpr std::string_view kCelsius = " °C";

// "1.00794(7)", "98.9063*", "238.02891(3)*", "[6.941(2)]".
std::optional<Reading> readMass(Cursor &text)
{
    Reading reading;
    // The opening bracket is remembered so that a closing one is required later.
    reading.variesInSamples = text.take("[");
    int decimals = 0;
    const std::optional<double> value = text.number(false, &decimals);
    if (!value)
        return std::nullopt;
    reading.value = *value;
    if (text.take("(")) {
        const std::optional<double> lastDigits = text.number();
        if (!lastDigits || !text.take(")"))
            return std::nullopt;
        // The bracketed digits count in the last decimal place: "1.00794(7)" has 5 decimals,
        // giving 7 × 10⁻⁵ = 0.00007.
        reading.uncertainty = *lastDigits * std::pow(10.0, -decimals);
    }
    // The order is fixed: the uncertainty, then "]", then "*", as in "[6.941(2)]" and
    // "238.02891(3)*".
    if (reading.variesInSamples && !text.take("]"))
        return std::nullopt;
    reading.longestLivedIsotope = text.take("*");
    return reading;
}

// "1535 °C", "1890 ± 10 °C", "-272 °C a 26 atm", and for the boiling point "Sublima a 613 °C".
std::optional<Reading> readTemperature(Cursor &text, bool mayBeSublimation)
{
    Reading reading;
    // Only boiling points may start with "Sublima a "; on a melting point the words make the
    // number fail.
    reading.sublimes = mayBeSublimation && text.take("Sublima a ");
    const std::optional<double> value = text.number();
    if (!value)
        return std::nullopt;
    reading.value = *value;
    if (text.take(" ± ")) {
        const std::optional<double> tolerance = text.number();
        if (!tolerance)
            return std::nullopt;
        reading.uncertainty = *tolerance;
    }
    if (!text.take(kCelsius))
        return std::nullopt;
    // The pressure comes after the unit, as in "-272 °C a 26 atm"; without it pressureAtm keeps
    // its default of 1.
    if (text.take(" a ")) {
        const std::optional<double> pressure = text.number();
        if (!pressure || !text.take(" atm"))
            return std::nullopt;
        reading.pressureAtm = *pressure;
    }
    return reading;
}

// A number and then exactly `unit` ("" for a bare number).
std::optional<Reading> readWithUnit(Cursor &text, std::string_view unit, bool exponent = false)
{
    const std::optional<double> value = text.number(exponent);
    // With an empty unit nothing more is taken, so any suffix is caught by the leftover check in
    // ReadRecordValue.
    if (!value || (!unit.empty() && !text.take(unit)))
        return std::nullopt;
    return Reading{.value = *value};
}

// "7.86 g/cm³"; the gases give grams per litre, "0.0899 g/L", a thousandth of a g/cm³.
std::optional<Reading> readDensity(Cursor &text)
{
    const std::optional<double> value = text.number();
    if (!value)
        return std::nullopt;
    if (text.take(" g/cm³"))
        return Reading{.value = *value};
    // "0.0899 g/L" becomes 0.0000899 g/cm³, with convertedUnit marking the change.
    if (text.take(" g/L"))
        return Reading{.value = *value / 1000, .convertedUnit = true};
    return std::nullopt;
}

constexpr std::array<Slot, kPropertyCount> kSlots = {
    AtomicMass, MeltingPoint, BoilingPoint, Density, CovalentRadius, AtomicRadius,
    AtomicVolume, Electronegativity, IonizationEnergy, ElectricalConductivity,
};

using ElementReadings = std::array<std::optional<Reading>, kPropertyCount>;

} // namespace

// No range check: `property` must be one of the enumeration's values.
Slot SlotOf(Property property) { return kSlots[std::size_t(property)]; }

std::optional<Reading> ReadRecordValue(Slot slot, std::string_view text)
{
    // Both no-data spellings are caught before parsing, so they never count as malformed text.
    if (text == "---" || text == "--- ")
        return std::nullopt;
    Cursor cursor(text);
    std::optional<Reading> reading;
    switch (slot) {
    case AtomicMass:
        reading = readMass(cursor);
        break;
    case MeltingPoint:
        reading = readTemperature(cursor, false);
        break;
    case BoilingPoint:
        reading = readTemperature(cursor, true);
        break;
    case Density:
        reading = readDensity(cursor);
        break;
    case CovalentRadius:
    case AtomicRadius:
        reading = readWithUnit(cursor, " Å");
        break;
    case AtomicVolume:
        reading = readWithUnit(cursor, " cm³/mol");
        break;
    case Electronegativity:
        reading = readWithUnit(cursor, "");
        break;
    case IonizationEnergy:
        reading = readWithUnit(cursor, " eV");
        break;
    case ElectricalConductivity:
        reading = readWithUnit(cursor, "", true);
        break;
    // Slots that hold no single number, such as Name or Configuration, give no reading.
    default:
        return std::nullopt;
    }
    // Anything left over is a form this reader does not know: no value rather than half of one.
    if (!reading || !cursor.done())
        return std::nullopt;
    return reading;
}

const std::optional<Reading> &ElementValue(Property property, std::int16_t z)
{
    // Returned by reference for every out-of-range request, so the function can always hand back a
    // reference.
    static const std::optional<Reading> kNone;
    // Built once, on the first call. It relies on GetElementRecord returning a row for every
    // number from 1 to 118, since the record is dereferenced without a check.
    static const auto kReadings = [] {
        std::array<ElementReadings, kElementCount> readings;
        for (std::int16_t n = 1; n <= kElementCount; ++n) {
            const std::optional<ElementRecord> record = GetElementRecord(n);
            for (std::size_t p = 0; p < kSlots.size(); ++p)
                readings[std::size_t(n - 1)][p] = ReadRecordValue(kSlots[p], (*record)[kSlots[p]]);
        }
        return readings;
    }();
    const auto index = std::size_t(property);
    // Checked after the table is built, so even an invalid first call builds the table.
    if (z < 1 || z > kElementCount || index >= kSlots.size())
        return kNone;
    return kReadings[std::size_t(z - 1)][index];
}

} // namespace ElementData
