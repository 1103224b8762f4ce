#include "mainwindow/ElementCell.h"

#include <QMouseEvent>

namespace zelmora {

ElementCell::ElementCell(int cellIndex, QWidget *parent)
    : QLabel(parent)
    , m_cellIndex(cellIndex)
{
    setObjectName(QStringLiteral("lbl_%1").arg(cellIndex));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::NoFrame | QFrame::Plain); // a plain border takes the text colour
    m_backColor = palette().color(QPalette::Window);
}

void ElementCell::setBackColor(const QColor &color)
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
    if (palette().color(QPalette::Window) == m_backColor)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, m_backColor);
    setPalette(pal);
}

void ElementCell::setTextColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void ElementCell::setColors(const QColor &back, const QColor &text)
{
    m_backColor = back;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    setPalette(pal);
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

bool ElementCell::isHighlighted() const { return frameShape() != QFrame::NoFrame; }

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

void ElementCell::mousePressEvent(QMouseEvent *event)
{
    m_pressInside = true;
    Q_EMIT pressed(m_cellIndex, event->button());
    event->accept();
}

void ElementCell::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressInside;
    m_pressInside = false;
    if (wasPressed && rect().contains(event->position().toPoint()))
        Q_EMIT clicked(m_cellIndex);
    event->accept();
}

} // namespace zelmora
