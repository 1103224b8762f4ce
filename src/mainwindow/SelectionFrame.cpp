#include "mainwindow/SelectionFrame.h"

#include <QPainter>

namespace zelmora {

namespace {
constexpr int kBorderWidth = 2;
} // namespace

SelectionFrame::SelectionFrame(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("shpSelecao"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFrameShape(QFrame::Box);
    setLineWidth(kBorderWidth);
}

void SelectionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    // Four bars rather than a stroked rectangle: crisp at every scale factor.
    painter.fillRect(outer.left(), outer.top(), outer.width(), kBorderWidth, Qt::white);
    painter.fillRect(outer.left(), outer.bottom() - kBorderWidth + 1, outer.width(), kBorderWidth, Qt::white);
    painter.fillRect(outer.left(), outer.top(), kBorderWidth, outer.height(), Qt::white);
    painter.fillRect(outer.right() - kBorderWidth + 1, outer.top(), kBorderWidth, outer.height(), Qt::white);
}

} // namespace zelmora
