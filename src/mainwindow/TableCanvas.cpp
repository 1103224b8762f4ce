#include "mainwindow/TableCanvas.h"

#include <QKeyEvent>

namespace zelmora {

namespace {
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

void TableCanvas::keyPressEvent(QKeyEvent *event)
{
    Q_EMIT keyDown(event->key());
    event->accept();
}

} // namespace zelmora
