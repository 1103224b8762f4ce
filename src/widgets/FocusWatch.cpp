#include "widgets/FocusWatch.h"

#include <QEvent>
#include <QWidget>

namespace zelmora {

FocusWatch *FocusWatch::watch(QWidget *widget)
{
    auto *watch = new FocusWatch(widget);
    widget->installEventFilter(watch);
    return watch;
}

bool FocusWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        Q_EMIT gotFocus();
    return QObject::eventFilter(watched, event);
}

} // namespace zelmora
