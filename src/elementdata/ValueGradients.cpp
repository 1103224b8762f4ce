#include "elementdata/ValueGradients.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ElementData {
namespace {

// The colour map: viridis (S. van der Walt and N. Smith, 2015, the default colour map of
// matplotlib 2.0), a path through the CAM02-UCS colour space whose lightness rises evenly and
// which reads the same to the common colour-vision deficiencies. Its published 256-entry
// table sampled at t = 0.65, 0.70, ... 1.00, in 8-bit sRGB; between samples the colour is
// interpolated. Only the light part from t = 0.65 is used: the cells keep the black, dark red,
// blue and dark grey text that tells their state, and from there on each of these reads at
// least as well as dark red does on the table's own "Sólido" colour (contrast 3.9:1 or more);
// on darker viridis the dark red and blue would sink into the cell.
struct Rgb {
    int red, green, blue;
};
constexpr std::array<Rgb, 8> kViridisFrom065 = {{
    {0x2F, 0xB4, 0x7C}, // 0.65
    {0x43, 0xBF, 0x71}, // 0.70
    {0x5E, 0xC9, 0x62}, // 0.75
    {0x7A, 0xD1, 0x51}, // 0.80
    {0x9A, 0xD9, 0x3C}, // 0.85
    {0xBB, 0xDF, 0x27}, // 0.90
    {0xDC, 0xE3, 0x19}, // 0.95
    {0xFD, 0xE7, 0x25}, // 1.00
}};

struct ScaleRow {
    Property property;
    Scale scale;
    std::string_view unit;
};

// Density spans five orders of magnitude (hydrogen to osmium), conductivity more than twenty
// (sulfur to silver); the others less than two.
constexpr std::array<ScaleRow, kPropertyCount> kScaleRows = {{
    {Property::AtomicMass, Scale::Linear, "u"},
    {Property::MeltingPoint, Scale::Linear, "°C"},
    {Property::BoilingPoint, Scale::Linear, "°C"},
    {Property::Density, Scale::Logarithmic, "g/cm³"},
    {Property::CovalentRadius, Scale::Linear, "Å"},
    {Property::AtomicRadius, Scale::Linear, "Å"},
    {Property::AtomicVolume, Scale::Linear, "cm³/mol"},
    {Property::Electronegativity, Scale::Linear, ""},
    {Property::IonizationEnergy, Scale::Linear, "eV"},
    {Property::ElectricalConductivity, Scale::Logarithmic, "10⁶/(Ω·m)"},
}};

constexpr bool rowsInPropertyOrder()
{
    for (std::size_t p = 0; p < kScaleRows.size(); ++p)
        if (std::size_t(kScaleRows[p].property) != p)
            return false;
    return true;
}
static_assert(rowsInPropertyOrder(), "row p of the scales is property p");

// Where the scale is measured: the logarithm on a logarithmic scale.
double position(Scale scale, double value) { return scale == Scale::Logarithmic ? std::log10(value) : value; }

GradientScale scaleFromRecords(const ScaleRow &row)
{
    GradientScale scale{row.property, 0, 0, row.scale, row.unit};
    bool any = false;
    for (std::int16_t z = 1; z <= kElementCount; ++z) {
        const std::optional<Reading> &reading = ElementValue(row.property, z);
        if (!reading || (row.scale == Scale::Logarithmic && !(reading->value > 0)))
            continue;
        scale.minimum = any ? std::min(scale.minimum, reading->value) : reading->value;
        scale.maximum = any ? std::max(scale.maximum, reading->value) : reading->value;
        any = true;
    }
    return scale;
}

} // namespace

const GradientScale &GradientOf(Property property)
{
    static const auto kScales = [] {
        std::array<GradientScale, kPropertyCount> scales{};
        for (std::size_t p = 0; p < kScaleRows.size(); ++p)
            scales[p] = scaleFromRecords(kScaleRows[p]);
        return scales;
    }();
    return kScales[std::min(std::size_t(property), kScales.size() - 1)];
}

double GradientFraction(const GradientScale &scale, double value)
{
    if (scale.scale == Scale::Logarithmic && !(value > 0))
        return 0;
    const double low = position(scale.scale, scale.minimum);
    const double high = position(scale.scale, scale.maximum);
    if (!(high > low))
        return 0;
    const double fraction = (position(scale.scale, value) - low) / (high - low);
    return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

ColorValue GradientColor(double fraction)
{
    const double f = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
    const double at = f * double(kViridisFrom065.size() - 1);
    const auto below = std::min(std::size_t(at), kViridisFrom065.size() - 2);
    const double t = at - double(below);
    const Rgb &a = kViridisFrom065[below];
    const Rgb &b = kViridisFrom065[below + 1];
    const auto mix = [t](int x, int y) { return ColorValue(std::lround(x + (y - x) * t)); };
    return mix(a.red, b.red) | mix(a.green, b.green) << 8 | mix(a.blue, b.blue) << 16;
}

ColorValue ColorByValue(Property property, std::int16_t z)
{
    const std::optional<Reading> &reading = ElementValue(property, z);
    if (!reading)
        return NotInClassColor;
    const GradientScale &scale = GradientOf(property);
    if (scale.scale == Scale::Logarithmic && !(reading->value > 0))
        return NotInClassColor;
    return GradientColor(GradientFraction(scale, reading->value));
}

} // namespace ElementData
