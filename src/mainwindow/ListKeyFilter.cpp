#include "mainwindow/ListKeyFilter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QKeySequence>

namespace zelmora {

void ListKeyFilter::install(QComboBox *list)
{
    auto *filter = new ListKeyFilter(list);
    list->installEventFilter(filter);
    list->view()->installEventFilter(filter); // the open popup searches by letter too
    if (list->lineEdit())
        list->lineEdit()->installEventFilter(filter);
}

bool ListKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The read-only edit field would still take the text an input method commits.
    if (event->type() == QEvent::InputMethod)
        return true;
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Copy))
        return false;
    // A key that produces text would type (or jump to an item by its first letter).
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace zelmora
