#pragma once

// The numbers in the records, read once with their units. The value gradients paint them and
// the state at a temperature is worked out from the melting and boiling points.

#include "elementdata/ElementData.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ElementData {

// The numeric properties that most records give a value for, each held in one unit.
enum class Property {
    AtomicMass,             // relative to carbon-12
    MeltingPoint,           // °C
    BoilingPoint,           // °C
    Density,                // g/cm³; the gases' g/L are converted
    CovalentRadius,         // Å
    AtomicRadius,           // Å
    AtomicVolume,           // cm³/mol
    Electronegativity,      // Pauling scale, no unit
    IonizationEnergy,       // eV
    ElectricalConductivity, // 10⁶ / (ohm · m), the records' own unit
};
inline constexpr int kPropertyCount = 10;

// The record slot a property is read from.
Slot SlotOf(Property property);

// One number of a record, in its property's unit, with what the text says about it.
struct Reading {
    double value = 0;
    double uncertainty = 0;           // "± 10", or "(7)" on the last digits; 0 where none is given
    double pressureAtm = 1;           // "-272 °C a 26 atm": measured under that pressure
    bool sublimes = false;            // "Sublima a 613 °C": at 1 atm the solid turns straight to gas
    bool longestLivedIsotope = false; // a mass marked "*": of the isotope that lives longest
    bool variesInSamples = false;     // a mass in brackets: commercial samples differ
    bool convertedUnit = false;       // the text's unit was not the property's (a gas's g/L)
};

// Reads a record text of `slot` in the forms the records use. Empty for the no-data texts "---"
// and "--- ", for a slot that holds no single number, and for a text of any other form.
std::optional<Reading> ReadRecordValue(Slot slot, std::string_view text);

// Element z's reading of `property`, read from its record once per run; empty where the record
// has none, and outside 1..118.
const std::optional<Reading> &ElementValue(Property property, std::int16_t z);

} // namespace ElementData
