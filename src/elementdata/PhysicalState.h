#pragma once

// The state of matter of an element at any temperature, at 1 atm, from its record's melting
// and boiling points.

#include "elementdata/ElementData.h"

#include <cstdint>

namespace ElementData {

enum class PhysicalState { Solid, Liquid, Gas, NoData };

inline constexpr double kKelvinAtZeroCelsius = 273.15;

// Element z at `kelvin` and 1 atm. A solid up to and including its melting point, a liquid up
// to and including its boiling point, a gas above; at exactly its melting point an element is
// still solid, as the table at 700 °C has radium (melting at 700 °C). Two records need more:
//  - arsenic sublimes ("Sublima a 613 °C"): solid up to that point, then gas; its melting point
//    is under 28 atm, where the liquid exists;
//  - helium melts only under pressure ("-272 °C a 26 atm"): at 1 atm it stays liquid down to
//    absolute zero, and boils at its boiling point.
// Temperatures count to the hundredth of a kelvin. NoData where the record lacks either point,
// outside 1..118, and for a temperature that is not a finite number.
PhysicalState StateAt(std::int16_t z, double kelvin);

} // namespace ElementData
