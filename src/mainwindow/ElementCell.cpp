#include "mainwindow/ElementCell.h"

#include "widgets/Palette.h"

namespace zelmora {

ElementCell::ElementCell(int cellIndex, QWidget *parent)
    : ClickableLabel(parent)
{
    setObjectName(QStringLiteral("lbl_%1").arg(cellIndex));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::NoFrame | QFrame::Plain); // a plain border takes the text colour
}

void ElementCell::setBackColor(ElementData::ColorValue color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    if (!m_holdBackColor)
        applyBackColor();
}

void ElementCell::holdBackColor(bool hold)
{
    m_holdBackColor = hold;
    if (!hold)
        applyBackColor();
}

void ElementCell::applyBackColor()
{
    if (toColorValue(palette().color(QPalette::Window)) != m_backColor)
        zelmora::setColors(this, {{QPalette::Window, m_backColor}});
}

void ElementCell::setColors(ElementData::ColorValue back, ElementData::ColorValue text)
{
    m_backColor = back;
    zelmora::setColors(this, {{QPalette::Window, back}, {QPalette::WindowText, text}});
}

void ElementCell::setHighlighted(bool highlighted)
{
    const QFrame::Shape shape = highlighted ? QFrame::Box : QFrame::NoFrame;
    if (frameShape() != shape)
        setFrameShape(shape);
    QFont f = font();
    if (f.bold() != highlighted) {
        f.setBold(highlighted);
        setFont(f);
    }
}

void ElementCell::setFontSize(int pointSize)
{
    // "MS Sans Serif" 8 is 8.25 points, as the rest of the window's type.
    const qreal size = pointSize == 8 ? 8.25 : qreal(pointSize);
    QFont f = font();
    if (qFuzzyCompare(f.pointSizeF(), size))
        return;
    f.setPointSizeF(size);
    setFont(f);
}

} // namespace zelmora
