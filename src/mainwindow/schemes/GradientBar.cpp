/*
 * Draws a value scale's colour bar with any QPainter and works out the numbers written along it.
 * paintGradientBar fits the bar inside the area and fills it from ElementData::GradientColor. It
 * then asks innerLabels for the round numbers that fit between the two endLabel ends, and writes
 * each with drawLabel, which raises any exponent in a smaller font. decimalText gives every number
 * its decimal comma and is shared with the panels; scaleName and unitText give the words a legend
 * writes beside the bar.
 */
#include "mainwindow/schemes/GradientBar.h"

#include "widgets/Palette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace zelmora {

namespace {

using ElementData::GradientScale;
using ElementData::Scale;

// Logical pixels.
constexpr qreal kBarThickness = 14;
// Room kept beside the bar for the marker's pointer: the bar starts kMarkerSize + 1 pixels in from
// the area's edge.
constexpr qreal kMarkerSize = 6;
constexpr qreal kTickLength = 3;
constexpr qreal kLabelGap = 2;
constexpr qreal kExponentScale = 0.75; // of the type size
constexpr qreal kExponentRise = 0.45;  // of the ascent
// From one number to the next at least a label and a little more than half a label's gap: as
// close as numbers read apart.
constexpr double kLabelPitch = 1.6;

// Enough stops that the bar's own interpolation cannot stray from the map's.
constexpr int kGradientStops = 56;

// Decimal order of magnitude: 0.00899 gives floor(-2.046) = -3 and 22.59 gives 1. Zero answers 0,
// so log10 is never taken of it.
int magnitude(double value) { return value == 0 ? 0 : int(std::floor(std::log10(std::abs(value)))); }

// Decades from 0,01 to 1000 read as plain numbers, with decimals = -exponent (2 for 0.01; 1000
// clamps to 0 in decimalText). Any other decade is "10" with a raised exponent.
ScaleLabel powerOfTen(int exponent)
{
    const double value = std::pow(10.0, exponent);
    if (exponent >= -2 && exponent <= 3)
        return {value, decimalText(value, -exponent), std::nullopt};
    return {value, QStringLiteral("10"), exponent};
}

// Round steps: 1, 2, 2.5 and 5 times a power of ten, the first at least `rough`.
double roundStep(double rough)
{
    // With rough 2.82, power is 1 and the first factor reaching it is 5; with 0.23, power is 0.1
    // and the answer is 0.25. The 1e-9 slack lets a rough of exactly 2 pick 2 despite
    // floating-point error.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * power >= rough * (1 - 1e-9))
            return factor * power;
    return 10 * power;
}

int stepDecimals(double step)
{
    // Starts from the decimals the step's magnitude needs and adds one when the step is not whole
    // at that precision. For 0.25, magnitude -1 gives 1 decimal, and 0.25/0.1 = 2.5, so 2
    // decimals; 2.5 gives 0 and then 1; 50 gives 0.
    int decimals = std::max(0, -magnitude(step));
    if (std::abs(step / std::pow(10.0, -decimals) - std::round(step / std::pow(10.0, -decimals))) > 1e-6)
        ++decimals; // 2.5, 0.25
    return decimals;
}

QFont exponentFont(const QFont &font)
{
    QFont small = font;
    // A font set in pixels reports a point size of -1, so the pixel size is scaled instead, kept
    // at least 1.
    if (font.pointSizeF() > 0)
        small.setPointSizeF(font.pointSizeF() * kExponentScale);
    else
        small.setPixelSize(std::max(1, qRound(font.pixelSize() * kExponentScale)));
    return small;
}

QString exponentText(int exponent) { return QString::number(exponent); }

// Width of the base text plus its exponent in the smaller font; height is the full font's line
// height.
QSizeF labelSize(const QFont &font, const ScaleLabel &label)
{
    const QFontMetricsF metrics(font);
    qreal width = metrics.horizontalAdvance(label.text);
    if (label.exponent)
        width += QFontMetricsF(exponentFont(font)).horizontalAdvance(exponentText(*label.exponent));
    return {width, metrics.height()};
}

// `origin` is the left end of the label's baseline.
void drawLabel(QPainter &painter, QPointF origin, const ScaleLabel &label)
{
    const QFont font = painter.font();
    const QFontMetricsF metrics(font);
    painter.drawText(origin, label.text);
    if (!label.exponent)
        return;
    // The exponent starts where the base text ends and rises by 0.45 of the ascent. The font is
    // put back so the next label starts from the painter's own font.
    painter.setFont(exponentFont(font));
    painter.drawText(origin + QPointF(metrics.horizontalAdvance(label.text), -metrics.ascent() * kExponentRise),
                     exponentText(*label.exponent));
    painter.setFont(font);
}

} // namespace

QString decimalText(double value, int decimals)
{
    // Trailing zeros are trimmed only when there is a point, so "100" keeps its zeros. 1.5 with 6
    // decimals goes "1.500000" to "1,5"; -0.001 with 2 becomes "-0.00", then "-0", which the next
    // step turns into "0".
    QString text = QString::number(value, 'f', std::clamp(decimals, 0, 12));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString ScaleLabel::plainText() const { return exponent ? text + QStringLiteral("^") + exponentText(*exponent) : text; }

ScaleLabel endLabel(double value)
{
    const double size = std::abs(value);
    // Plain numbers get 6 - magnitude decimals, that is seven significant digits: 22.59 has
    // magnitude 1, so 5 decimals, trimmed to "22,59".
    if (value == 0 || (size >= 1e-3 && size < 1e6))
        return {value, decimalText(value, 6 - magnitude(value)), std::nullopt};
    // From here on, scientific form: 0.0000899 has magnitude -5 and mantissa 8.99, giving
    // "8,99×10" with exponent -5.
    int exponent = magnitude(value);
    double mantissa = value / std::pow(10.0, exponent);
    // For 9.999e-5 the mantissa 9.999 would print as "10,00", so it becomes 0.9999 and the
    // exponent -4. Its text "1" is then written as the bare power "10" with exponent -4.
    if (std::abs(std::round(mantissa * 100) / 100) >= 10) { // 9.999 rounds up to 10
        mantissa /= 10;
        ++exponent;
    }
    const QString text = decimalText(mantissa, 2);
    return {value, text == QLatin1String("1") ? QStringLiteral("10") : text + QStringLiteral("×10"), exponent};
}

std::vector<ScaleLabel> innerLabels(const GradientScale &scale, double length, double labelSize)
{
    std::vector<ScaleLabel> labels;
    // Negated comparisons also turn away NaN lengths, sizes and bounds.
    if (!(length > 0) || !(labelSize > 0) || !(scale.maximum > scale.minimum))
        return labels;
    // How many labels fit at the pitch. For length 200 and labelSize 15 it is int(200 / 24) = 8;
    // under one, no inner labels.
    const int room = int(length / (kLabelPitch * labelSize));
    if (room < 1)
        return labels;
    // Far enough from both ends that the end labels stay clear.
    const auto clearOfEnds = [&](double value) {
        const double at = ElementData::GradientFraction(scale, value) * length;
        // Keeps 1.5 label sizes of clearance at each end, where the end labels stand.
        return at > 1.5 * labelSize && length - at > 1.5 * labelSize;
    };
    if (scale.scale == Scale::Logarithmic) {
        if (!(scale.minimum > 0))
            return labels;
        // The 1e-9 slack keeps exact decades whose log10 comes out a hair off, such as 2.9999999
        // for 1000.
        const int lowest = int(std::ceil(std::log10(scale.minimum) - 1e-9));
        const int highest = int(std::floor(std::log10(scale.maximum) + 1e-9));
        // Every decade, or every second, fifth ...: the first stride that keeps them as far apart.
        const double decade = length / (std::log10(scale.maximum) - std::log10(scale.minimum));
        // Pixels per decade, tried against strides 1, 2, 5 …, with 50 as the last resort. For 1e-8
        // to 1e8 over 200 px, a decade is 12.5 px and the pitch 24 px, so the stride is 2 and only
        // even exponents are labelled. C++'s % gives 0 for negative multiples too, so -8 is kept.
        int stride = 1;
        for (int candidate : {1, 2, 5, 10, 20, 50}) {
            stride = candidate;
            if (candidate * decade >= kLabelPitch * labelSize)
                break;
        }
        for (int exponent = lowest; exponent <= highest; ++exponent)
            if (exponent % stride == 0 && clearOfEnds(std::pow(10.0, exponent)))
                labels.push_back(powerOfTen(exponent));
        return labels;
    }
    // For 0 to 22.59 with room 8, rough 2.82 gives step 5 and 0 decimals; the candidates are 0, 5,
    // 10, 15 and 20. The strict < leaves out the maximum, which the caller adds as an end label.
    const double step = roundStep((scale.maximum - scale.minimum) / room);
    const int decimals = stepDecimals(step);
    for (double k = std::ceil(scale.minimum / step); k * step < scale.maximum; k += 1) {
        const double value = k * step;
        if (clearOfEnds(value))
            labels.push_back({value, decimalText(value, decimals), std::nullopt});
    }
    return labels;
}

QString scaleName(const GradientScale &scale)
{
    return scale.scale == Scale::Logarithmic ? QStringLiteral("Escala logarítmica") : QStringLiteral("Escala linear");
}

QString unitText(const GradientScale &scale)
{
    return scale.unit.empty() ? QString()
                              : QStringLiteral("em ") + QString::fromUtf8(scale.unit.data(), qsizetype(scale.unit.size()));
}

void paintGradientBar(QPainter &painter, const QRectF &area, const GradientScale &scale,
                      std::optional<double> marker, const QColor &textColor, BarInk ink)
{
    // painter.save() here is matched by the restore at the end and by the early return below, so
    // the caller's pen, brush, font and hints come back unchanged.
    if (area.isEmpty() || !painter.isActive())
        return;
    painter.save();
    const QFont font = painter.font();
    const QFontMetricsF metrics(font);
    const ScaleLabel low = endLabel(scale.minimum);
    const ScaleLabel high = endLabel(scale.maximum);
    const bool vertical = area.height() >= area.width();

    // The bar, and where a value lies along it: from its low end to its high end.
    QRectF bar;
    QPointF lowEnd, highEnd;
    qreal labelAlong = 0;
    if (vertical) {
        const qreal half = metrics.height() / 2;
        // Inset half a line at top and bottom so the end labels, centred on the bar's ends, stay
        // inside the area.
        bar = QRectF(area.left() + kMarkerSize + 1, area.top() + half, kBarThickness, area.height() - 2 * half);
        lowEnd = bar.bottomLeft();
        highEnd = bar.topLeft();
        labelAlong = metrics.height();
    } else {
        // Horizontal bars are inset by half of each end label's width for the same reason. Inner
        // labels are then spaced as the wider end label plus one average character.
        const qreal lowHalf = labelSize(font, low).width() / 2;
        const qreal highHalf = labelSize(font, high).width() / 2;
        bar = QRectF(area.left() + lowHalf, area.top() + kMarkerSize + 1, area.width() - lowHalf - highHalf, kBarThickness);
        lowEnd = bar.topLeft();
        highEnd = bar.topRight();
        labelAlong = std::max(lowHalf, highHalf) * 2 + metrics.averageCharWidth();
    }
    const qreal length = vertical ? bar.height() : bar.width();
    if (!(length > 0)) {
        painter.restore();
        return;
    }
    const auto along = [&](double value) {
        const double f = ElementData::GradientFraction(scale, value);
        return lowEnd + (highEnd - lowEnd) * f;
    };

    // The 57 stops sample the map at f = k/56. Grey ink converts each stop, so the greys keep the
    // map's dark-to-light order.
    QLinearGradient colours(lowEnd, highEnd);
    for (int k = 0; k <= kGradientStops; ++k) {
        const double f = double(k) / kGradientStops;
        const QColor colour = toQColor(ElementData::GradientColor(f));
        colours.setColorAt(f, ink == BarInk::Grey ? greyOf(colour) : colour);
    }
    painter.fillRect(bar, colours);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // The border sits half a pixel outside the fill, so the 1 px line covers no gradient colour.
    painter.drawRect(bar.adjusted(-0.5, -0.5, 0.5, 0.5));

    // Ticks and numbers: the ends, then the round numbers between them.
    std::vector<ScaleLabel> labels = innerLabels(scale, length, labelAlong);
    // Ends first and last; every label gets a tick at its value's place along the bar.
    labels.insert(labels.begin(), low);
    labels.push_back(high);
    painter.setPen(textColor);
    for (const ScaleLabel &label : labels) {
        const QPointF at = along(label.value);
        const QSizeF size = labelSize(font, label);
        if (vertical) {
            painter.drawLine(QPointF(bar.right() + 0.5, at.y()), QPointF(bar.right() + 0.5 + kTickLength, at.y()));
            // Puts the baseline so the text's visible height is centred on the tick.
            const qreal baseline = at.y() + (metrics.ascent() - metrics.descent()) / 2;
            drawLabel(painter, QPointF(bar.right() + kTickLength + kLabelGap + 1, baseline), label);
        } else {
            painter.drawLine(QPointF(at.x(), bar.bottom() + 0.5), QPointF(at.x(), bar.bottom() + 0.5 + kTickLength));
            // Horizontal labels are centred on their tick but clamped inside the area, so the end
            // labels never hang past it.
            const qreal left = std::clamp(at.x() - size.width() / 2, area.left(), area.right() - size.width());
            drawLabel(painter, QPointF(left, bar.bottom() + kTickLength + kLabelGap + metrics.ascent()), label);
        }
    }

    if (marker) {
        // A line across the bar, white edged so it shows on every colour, and a pointer beside it.
        const QPointF at = along(*marker);
        // Antialiasing is for the pointer and is undone by the restore at the end.
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPolygonF pointer;
        if (vertical) {
            // A 3 px white band and a 1 px black core, so the line stays visible on dark and light
            // stops alike. The pointer is drawn in the margin left beside the bar.
            painter.fillRect(QRectF(bar.left(), at.y() - 1.5, bar.width(), 3), Qt::white);
            painter.fillRect(QRectF(bar.left(), at.y() - 0.5, bar.width(), 1), Qt::black);
            pointer << QPointF(bar.left() - 1, at.y()) << QPointF(bar.left() - 1 - kMarkerSize, at.y() - kMarkerSize / 2)
                    << QPointF(bar.left() - 1 - kMarkerSize, at.y() + kMarkerSize / 2);
        } else {
            painter.fillRect(QRectF(at.x() - 1.5, bar.top(), 3, bar.height()), Qt::white);
            painter.fillRect(QRectF(at.x() - 0.5, bar.top(), 1, bar.height()), Qt::black);
            pointer << QPointF(at.x(), bar.top() - 1) << QPointF(at.x() - kMarkerSize / 2, bar.top() - 1 - kMarkerSize)
                    << QPointF(at.x() + kMarkerSize / 2, bar.top() - 1 - kMarkerSize);
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawPolygon(pointer);
    }
    painter.restore();
}

} // namespace zelmora
