#include "mainwindow/SearchBox.h"

#include <QKeyEvent>

namespace zelmora {

SearchBox::SearchBox(QWidget *parent)
    : QLineEdit(parent)
{
    // Back to the tool tip, which describes the box while nothing is found.
    connect(this, &QLineEdit::textEdited, this, [this] { setAccessibleDescription(QString()); });
}

// Qt tells screen readers of the change, which they speak for the focused box.
void SearchBox::announceFound(const QString &element)
{
    setAccessibleDescription(QStringLiteral("Selecionado: ") + element);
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
