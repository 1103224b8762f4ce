#pragma once

// The value gradients: each numeric property painted on one colour map, from the smallest value
// of any record to the largest, on a logarithmic scale where the values span orders of
// magnitude. Whatever draws a gradient's legend (the legend panel, a printed page) reads it
// from here, so it shows the colours the cells have.

#include "elementdata/ElementData.h"
#include "elementdata/ElementValues.h"

#include <cstdint>
#include <string_view>

namespace ElementData {

enum class Scale { Linear, Logarithmic };

struct GradientScale {
    Property property;
    double minimum;        // the smallest value of any record, in the property's unit
    double maximum;        // the largest
    Scale scale;
    std::string_view unit; // UTF-8, as the legend writes it; empty for a pure number
};

// The scale of `property`, worked out from the records once per run.
const GradientScale &GradientOf(Property property);

// Where `value` lies on the scale: 0 at the minimum, 1 at the maximum, clamped to 0..1 (a value
// at or below zero on a logarithmic scale reads as 0).
double GradientFraction(const GradientScale &scale, double value);

// The colour map at `fraction`, clamped to 0..1: 0 is its darkest end, 1 its lightest.
ColorValue GradientColor(double fraction);

// Cell colour of element z under the gradient of `property`: its value's colour, or
// NotInClassColor where its record gives none (and outside 1..118).
ColorValue ColorByValue(Property property, std::int16_t z);

} // namespace ElementData
