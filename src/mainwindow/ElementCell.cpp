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
    setFrameShape(QFrame::NoFrame);
    setLineWidth(1);
}

void ElementCell::setBackColor(const QColor &color)
{
    QPalette pal = palette();
    if (pal.color(QPalette::Window) == color)
        return;
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

QColor ElementCell::backColor() const { return palette().color(QPalette::Window); }

void ElementCell::setHighlighted(bool highlighted)
{
    setFrameShape(highlighted ? QFrame::Box : QFrame::NoFrame);
    QFont f = font();
    if (f.bold() != highlighted) {
        f.setBold(highlighted);
        setFont(f);
    }
}

bool ElementCell::isHighlighted() const { return frameShape() != QFrame::NoFrame; }

void ElementCell::setFontSize(int pointSize)
{
    QFont f = font();
    if (f.pointSize() == pointSize)
        return;
    f.setPointSize(pointSize);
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
