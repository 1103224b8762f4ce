/*
 * Return and Enter are accepted and reported only through enterPressed, never reaching QLineEdit;
 * every other key goes to QLineEdit unchanged.
 */
#include "mainwindow/search/SearchBox.h"

#include <QKeyEvent>

namespace zelmora {

SearchBox::SearchBox(QWidget *parent)
    : QLineEdit(parent)
{
}

void SearchBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zelmora
