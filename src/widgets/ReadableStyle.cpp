#include "widgets/ReadableStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace zelmora {

ReadableStyle::ReadableStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_light(baseStyle()->standardPalette())
{
    // The marks stay black on white; only a disabled control greys them.
    m_light.setColor(QPalette::Active, QPalette::Text, Qt::black);
    m_light.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
}

QPalette ReadableStyle::lightPalette(const QStyleOption &option) const
{
    QPalette light = m_light;
    light.setCurrentColorGroup(option.palette.currentColorGroup()); // disabled stays disabled
    return light;
}

// Fusion's dot is translucent grey and reads as a ring at small sizes; a solid one on top, at
// Fusion's centre, cannot be mistaken.
void ReadableStyle::drawSolidDot(const QStyleOption *option, QPainter *painter) const
{
    const QRect &rect = option->rect;
    const QPointF centre = rect.center() + QPointF(1, 1);
    const qreal radius = ((rect.width() + (rect.width() + 1) % 2) / 2.0 - 1) / 2.2;
    const QColor dot = option->state & State_Enabled ? QColor(Qt::black) : m_light.color(QPalette::Disabled, QPalette::Text);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(dot);
    painter->drawEllipse(centre, radius, radius);
    painter->restore();
}

void ReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (option && (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox)) {
        // Copied as the type it is: the base style reads the button's own fields.
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            QStyleOptionButton light(*button);
            light.palette = lightPalette(*option);
            QProxyStyle::drawPrimitive(element, &light, painter, widget);
        } else {
            QStyleOption light(*option);
            light.palette = lightPalette(*option);
            QProxyStyle::drawPrimitive(element, &light, painter, widget);
        }
        if (element == PE_IndicatorRadioButton && (option->state & State_On))
            drawSolidDot(option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ReadableStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                       const QWidget *widget) const
{
    if (control == CC_ScrollBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            QStyleOptionSlider light(*bar);
            light.palette = lightPalette(*option);
            QProxyStyle::drawComplexControl(control, &light, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace zelmora
