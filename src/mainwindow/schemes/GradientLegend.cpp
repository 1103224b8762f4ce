/*
 * Shows the legend of a value-gradient scheme: title, scale kind, unit, the colour bar and the
 * selected element's value, laid out in twips inside the legend panel. setScheme and
 * setSelectedElement change what it shows; each refreshes the screen-reader description through
 * describe() and asks for a repaint. Schemes that are not value gradients clear it, and then it
 * paints nothing. The bar and its marker come from paintGradientBar, with the value read from the
 * element data.
 */
#include "mainwindow/schemes/GradientLegend.h"

#include "elementdata/ValueGradients.h"
#include "mainwindow/schemes/GradientBar.h"
#include "mainwindow/schemes/SchemeTable.h"
#include "mainwindow/TableGrid.h"
#include "widgets/Palette.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"

#include <QPainter>

namespace zelmora {

namespace {

// Twips inside the legend panel; the panel's "Sem dados" row stands below.
constexpr int kWidth = 2235, kHeight = 2640;
// Each text line is kLineHeight tall, stacked title, scale, unit; the bar starts below them and
// the selected value sits under the bar.
constexpr int kTitleTop = 0, kScaleTop = 195, kUnitTop = 390, kLineHeight = 195;
// The bar stands upright, its numbers to its right: the panel is taller than wide.
constexpr int kBarTop = 615, kBarHeight = 1665, kBarLeft = 30, kBarWidth = 1500;
constexpr int kSelectedTop = 2340;

QString symbolOf(int atomicNumber)
{
    // Precondition: atomicNumber runs from 1 up, since symbols are indexed from 0.
    const std::string_view symbol = grid::kSymbols[std::size_t(atomicNumber - 1)];
    return QString::fromLatin1(symbol.data(), qsizetype(symbol.size()));
}

} // namespace

GradientLegend::GradientLegend(QWidget *panel)
    : QWidget(panel)
{
    setObjectName(QStringLiteral("picGradiente"));
    setGeometry(twipsRect(0, 0, kWidth, kHeight));
    setAccessibleName(QStringLiteral("Escala de cores"));
}

void GradientLegend::setScheme(const SchemeRow &scheme)
{
    // Only value-gradient rows are kept. The state-at-temperature and class schemes leave m_scheme
    // and m_property empty, which blanks the description and the painting.
    m_scheme = scheme.source == ColorSource::ValueGradient ? &scheme : nullptr;
    m_property = m_scheme ? scheme.property : std::nullopt;
    describe();
    update();
}

void GradientLegend::setSelectedElement(int atomicNumber)
{
    // Any out-of-range number selects nothing (0). An unchanged selection returns early, with no
    // new description or repaint.
    const int selected = atomicNumber >= 1 && atomicNumber <= ElementData::kElementCount ? atomicNumber : 0;
    if (selected == m_selected)
        return;
    m_selected = selected;
    describe();
    update();
}

QString GradientLegend::selectedText() const
{
    if (!m_scheme || m_selected == 0)
        return {};
    // The kelvin passed is 0 because only state-at-temperature notes read it, and m_scheme is
    // never such a scheme.
    return symbolOf(m_selected) + QStringLiteral(": ") + schemeCellNote(*m_scheme, m_selected - 1, 0);
}

QString GradientLegend::scaleText() const
{
    return m_property ? scaleName(ElementData::GradientOf(*m_property)) : QString();
}

QString GradientLegend::unitText() const
{
    return m_property ? zelmora::unitText(ElementData::GradientOf(*m_property)) : QString();
}

// What a screen reader says of the legend: scheme, scale, ends and the selected value.
void GradientLegend::describe()
{
    if (!m_property) {
        setAccessibleDescription({});
        return;
    }
    const ElementData::GradientScale &scale = ElementData::GradientOf(*m_property);
    QString range = scaleText();
    if (const QString unit = unitText(); !unit.isEmpty())
        range += QStringLiteral(", ") + unit;
    // Reads as "<scheme>. <scale>, <unit>, de <min> a <max>." with the ends in one-line form such
    // as "8,99×10^-5", followed by the selected element's note.
    QString description = QStringLiteral("%1. %2, de %3 a %4.")
                              .arg(schemeName(*m_scheme), range, endLabel(scale.minimum).plainText(),
                                   endLabel(scale.maximum).plainText());
    if (const QString selected = selectedText(); !selected.isEmpty())
        description += QLatin1Char(' ') + selected;
    setAccessibleDescription(description);
}

void GradientLegend::paintEvent(QPaintEvent *)
{
    if (!m_property)
        return;
    QPainter painter(this);
    const QColor text = toQColor(theme::kWhite);
    const int width = twipsToPixels(kWidth);
    const auto line = [&](int top, const QString &words, const QColor &color) {
        painter.setPen(color);
        // Text is elided to the panel's width less the left margin, so a long name ends in "…"
        // rather than running out of the panel.
        painter.drawText(twipsRect(kBarLeft, top, kWidth - kBarLeft, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(words, Qt::ElideRight, width - twipsToPixels(kBarLeft)));
    };
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    line(kTitleTop, schemeName(*m_scheme), text);
    painter.setFont(font());
    line(kScaleTop, scaleText(), toQColor(theme::kCaptionGrey));
    line(kUnitTop, unitText(), toQColor(theme::kCaptionGrey));

    // The marker is drawn only when an element is selected and has a value for the property.
    const std::optional<ElementData::Reading> &value = m_selected ? ElementData::ElementValue(*m_property, std::int16_t(m_selected))
                                                                  : std::optional<ElementData::Reading>();
    paintGradientBar(painter, QRectF(twipsRect(kBarLeft, kBarTop, kBarWidth, kBarHeight)),
                     ElementData::GradientOf(*m_property), value ? std::optional<double>(value->value) : std::nullopt,
                     text);
    line(kSelectedTop, selectedText(), text);
}

} // namespace zelmora
