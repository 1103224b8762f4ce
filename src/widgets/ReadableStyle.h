#pragma once

#include <QProxyStyle>

namespace zelmora {

// The program's one style: Fusion, except that option marks, check marks and scroll bars are
// always drawn in Fusion's own light colours. The windows hand dark back colours and white text
// down to every control, and in those colours an empty option reads as a filled white disc and
// scroll-bar arrows vanish white on white.
class ReadableStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ReadableStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    QPalette lightPalette(const QStyleOption &option) const;
    void drawSolidDot(const QStyleOption *option, QPainter *painter) const;

    QPalette m_light;
};

} // namespace zelmora
