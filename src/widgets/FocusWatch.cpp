/*
 * Filters FocusIn on the widget that owns the watch, emits gotFocus and swallows the event.
 */
#include "widgets/FocusWatch.h"

#include <QEvent>
#include <QWidget>

namespace zelmora {

FocusWatch::FocusWatch(QWidget *widget)
    : QObject(widget)
{
    widget->installEventFilter(this);
}

FocusWatch *FocusWatch::passOn(QWidget *widget) { return new FocusWatch(widget); }

bool FocusWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        Q_EMIT gotFocus();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zelmora
