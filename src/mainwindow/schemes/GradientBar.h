#pragma once

// A value gradient's colour bar with its numbers, drawn with any painter into any rectangle:
// the legend panel on the screen, a printed page. The data it draws is the element data's
// (ValueGradients.h), so the bar shows the colours the cells have.

#include "elementdata/ValueGradients.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace zelmora {

// `value` with at most `decimals` decimals, trailing zeros dropped, and a decimal comma, as the
// panels show numbers: "298,15", "1,5", "-272".
QString decimalText(double value, int decimals);

// A number as the bar labels it: "22,59", "-268,93", or a power of ten, "8,99×10" with
// exponent -5; "10" with exponent -20 for a decade of a logarithmic scale.
struct ScaleLabel {
    double value = 0;
    QString text;
    std::optional<int> exponent;

    // The label in one line of plain text: "8,99×10^-5".
    QString plainText() const;
};

// The minimum or maximum of a scale as the bar writes it: up to seven significant digits, as
// the records give them; a power of ten below a thousandth and from a million on.
ScaleLabel endLabel(double value);

// The numbers the bar shows between its ends, for a bar `length` pixels long whose labels are
// `labelSize` pixels along it: round steps on a linear scale, powers of ten on a logarithmic
// one, none closer than a label to another or to an end.
std::vector<ScaleLabel> innerLabels(const ElementData::GradientScale &scale, double length, double labelSize);

// How the scale reads in words: "Escala linear", "Escala logarítmica"; and its unit, "em g/cm³",
// empty for a pure number (electronegativity).
QString scaleName(const ElementData::GradientScale &scale);
QString unitText(const ElementData::GradientScale &scale);

// The colour map's own colours, or their greys for paper printed in black and white: the map
// runs from dark to light, so the greys keep its order.
enum class BarInk { Colour, Grey };

// Draws the bar of `scale` into `area`, in the painter's current font: along the longer side
// of `area`, the minimum at the bottom (or left), the maximum at the top (or right), labelled
// with both and the inner numbers in `textColor`; `marker`, if given, points at that value.
// The painter's state is left as it was.
void paintGradientBar(QPainter &painter, const QRectF &area, const ElementData::GradientScale &scale,
                      std::optional<double> marker, const QColor &textColor, BarInk ink = BarInk::Colour);

} // namespace zelmora
