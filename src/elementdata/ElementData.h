#pragma once

// The built-in element facts: the record table, the texts derived from the atomic
// number and the colour of every element in each classification scheme.
// Plain standard C++: the windows depend on this, never the other way round.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ElementData {

constexpr std::int16_t kElementCount = 118;

// When the built-in data was last brought up to date, as the About window and printed pages
// give it.
inline constexpr std::string_view kDataDate = "12 / 2026";

// Slot numbers of an ElementRecord; the main window's value boxes are numbered after them.
enum Slot : std::size_t {
    Name = 0,
    AtomicNumber,
    AtomicMass,
    Shells,
    Configuration,
    OuterOrbital,
    MeltingPoint,
    BoilingPoint,
    Density,
    CovalentRadius,
    IonicRadius,
    AtomicRadius,
    AtomicVolume,
    Electronegativity,
    IonizationEnergy,
    ElectricalConductivity,
    NameOrigin,
    Discovery,
    EnglishName,
    CasNumber,
    SpanishName,
    SlotCount
};

// 21 display-ready UTF-8 texts; numbers inside use "." as the decimal point.
using ElementRecord = std::array<std::string, SlotCount>;

// A fresh copy of element `atomicNumber`'s row; empty outside 1..118.
std::optional<ElementRecord> GetElementRecord(std::int16_t atomicNumber);

// Derived texts. Outside 1..118: lattice and origin give "", state gives "Sólido".
std::string GetLatticeName(std::int16_t atomicNumber);
std::string GetStateAtCNTP(std::int16_t atomicNumber);
std::string GetOriginName(std::int16_t atomicNumber);

// The conditions GetStateAtCNTP speaks of, as a tool tip explains them.
constexpr std::string_view kCntpMeaning = "Condições normais de temperatura e pressão = 0 °C e 1 atm";

// The state at normal conditions that GetStateAtCNTP names, and whether it is only predicted
// (an element made a few atoms at a time). Outside 1..118: solid.
enum class State { Solid, Liquid, Gas };
struct StateAtCNTP {
    State state = State::Solid;
    bool predicted = false;
};
StateAtCNTP GetStateClassAtCNTP(std::int16_t atomicNumber);

// The ionic-radius slot as a student reads it: "0.76E+2 / 0.64E+3" of "Fe" gives
// "Fe2+ 0.76; Fe3+ 0.64 Å" (a charge of one shows its sign alone: "Na+", "Cl−"). "---" and an empty
// text come back as they are, an entry of another form as written.
std::string IonicRadiusText(std::string_view entries, std::string_view symbol);

// Colour values are 0x00BBGGRR: red in the low byte, as the scheme tables are written.
using ColorValue = std::uint32_t;
constexpr ColorValue NotInClassColor = 0xD1C9B8;

// Family schemes: the family's colour for its members, NotInClassColor for the rest.
ColorValue ColorAlkaliMetals(std::int16_t atomicNumber);
ColorValue ColorAlkalineEarthMetals(std::int16_t atomicNumber);
ColorValue ColorChalcogens(std::int16_t atomicNumber);
ColorValue ColorHalogens(std::int16_t atomicNumber);
ColorValue ColorSemimetals(std::int16_t atomicNumber);
ColorValue ColorNonmetals(std::int16_t atomicNumber);
ColorValue ColorNobleGases(std::int16_t atomicNumber);
ColorValue ColorLanthanides(std::int16_t atomicNumber);
ColorValue ColorActinides(std::int16_t atomicNumber);
ColorValue ColorRareEarthMetals(std::int16_t atomicNumber);
ColorValue ColorCoinageMetals(std::int16_t atomicNumber);
ColorValue ColorTransfermium(std::int16_t atomicNumber);
ColorValue ColorAluminumGroup(std::int16_t atomicNumber);
ColorValue ColorCarbonGroup(std::int16_t atomicNumber);
ColorValue ColorNitrogenGroup(std::int16_t atomicNumber);

// Class schemes: every element gets the colour of its class.
ColorValue ColorBiologicalEffect(std::int16_t atomicNumber);
ColorValue ColorStateAt25C(std::int16_t atomicNumber);
ColorValue ColorStateAt700C(std::int16_t atomicNumber);
ColorValue ColorDiscoveryDate(std::int16_t atomicNumber);
ColorValue ColorSuperconductivity(std::int16_t atomicNumber);
ColorValue ColorBlock(std::int16_t atomicNumber);
ColorValue ColorAtomicRadius(std::int16_t atomicNumber);
ColorValue ColorThermalConductivity(std::int16_t atomicNumber);

// The state at `kelvin` and 1 atm (PhysicalState.h), in the colours of the two state schemes.
ColorValue ColorStateAtTemperature(std::int16_t atomicNumber, double kelvin);

// Takes the cell index (atomic number - 1), unlike the others.
ColorValue ColorCrystalLattice(std::int16_t cellIndex);

} // namespace ElementData
