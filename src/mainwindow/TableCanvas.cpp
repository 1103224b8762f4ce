#include "mainwindow/TableCanvas.h"

#include <QKeyEvent>
#include <QPainter>

namespace zelmora {

namespace {
// The focus mark runs along the canvas edge, in the strip the cells and labels leave free.
constexpr int kFocusMarkWidth = 2;
const QColor kFocusMarkColor(0x80, 0xFF, 0xFF);

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}
} // namespace

TableCanvas::TableCanvas(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pctTabela"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

bool TableCanvas::event(QEvent *event)
{
    // Arrows belong to the table: keep them from moving the focus to a neighbouring control.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isArrow(key->key())) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

// Focus changes repaint the widget (QWidget does that for focusable widgets).
void TableCanvas::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(kFocusMarkColor, kFocusMarkWidth, Qt::DashLine));
    const int inset = kFocusMarkWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
}

void TableCanvas::keyPressEvent(QKeyEvent *event)
{
    Q_EMIT keyDown(event->key());
    event->accept();
}

} // namespace zelmora
