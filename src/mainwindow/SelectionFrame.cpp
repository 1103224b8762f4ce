#include "mainwindow/SelectionFrame.h"

#include <QPainter>

namespace zelmora {

namespace {
constexpr int kOuterWidth = 2; // light ring: shows on dark cells
constexpr int kInnerWidth = 1; // dark ring just inside it: shows on light cells such as hydrogen
const QColor kOuterColor = Qt::white;
const QColor kInnerColor = Qt::black;

// Four bars rather than a stroked rectangle: crisp at every scale factor.
void fillRing(QPainter &painter, const QRect &outer, int width, const QColor &color)
{
    painter.fillRect(outer.left(), outer.top(), outer.width(), width, color);
    painter.fillRect(outer.left(), outer.bottom() - width + 1, outer.width(), width, color);
    painter.fillRect(outer.left(), outer.top(), width, outer.height(), color);
    painter.fillRect(outer.right() - width + 1, outer.top(), width, outer.height(), color);
}
} // namespace

SelectionFrame::SelectionFrame(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("shpSelecao"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFrameShape(QFrame::Box);
    setLineWidth(kOuterWidth + kInnerWidth);
}

void SelectionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    fillRing(painter, rect(), kOuterWidth, kOuterColor);
    fillRing(painter, rect().adjusted(kOuterWidth, kOuterWidth, -kOuterWidth, -kOuterWidth), kInnerWidth,
             kInnerColor);
}

} // namespace zelmora
