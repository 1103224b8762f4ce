#include "elementdata/PhysicalState.h"

#include "elementdata/ElementValues.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ElementData {
namespace {

// Temperatures are compared in whole hundredths of a kelvin, the records' finest step, so that
// 700 °C typed in Celsius and 973.15 K typed in kelvin fall on the same side of a melting point.
using Hundredths = long long;

// Far beyond any transition either way, and within what a whole number of hundredths holds.
constexpr double kFarKelvin = 1e9;

Hundredths hundredths(double kelvin) { return std::llround(std::clamp(kelvin, -kFarKelvin, kFarKelvin) * 100); }

// Where the state changes, worked out once from the records.
struct Transitions {
    bool known = false;
    bool hasSolid = true;    // helium has no solid at 1 atm
    Hundredths solidUpTo = 0;  // solid at and below this
    Hundredths liquidUpTo = 0; // liquid above solidUpTo and at and below this
};

Transitions transitionsOf(std::int16_t z)
{
    const std::optional<Reading> &melting = ElementValue(Property::MeltingPoint, z);
    const std::optional<Reading> &boiling = ElementValue(Property::BoilingPoint, z);
    if (!melting || !boiling)
        return {};
    const Hundredths boilingK = hundredths(boiling->value + kKelvinAtZeroCelsius);
    if (boiling->sublimes)
        return {true, true, boilingK, boilingK};
    if (melting->pressureAtm > 1)
        return {true, false, 0, boilingK};
    return {true, true, hundredths(melting->value + kKelvinAtZeroCelsius), boilingK};
}

} // namespace

PhysicalState StateAt(std::int16_t z, double kelvin)
{
    static const auto kTransitions = [] {
        std::array<Transitions, kElementCount> all;
        for (std::int16_t n = 1; n <= kElementCount; ++n)
            all[std::size_t(n - 1)] = transitionsOf(n);
        return all;
    }();
    if (z < 1 || z > kElementCount || !std::isfinite(kelvin))
        return PhysicalState::NoData;
    const Transitions &t = kTransitions[std::size_t(z - 1)];
    if (!t.known)
        return PhysicalState::NoData;
    const Hundredths at = hundredths(kelvin);
    if (t.hasSolid && at <= t.solidUpTo)
        return PhysicalState::Solid;
    return at <= t.liquidUpTo ? PhysicalState::Liquid : PhysicalState::Gas;
}

} // namespace ElementData
