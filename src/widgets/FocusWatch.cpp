#include "widgets/FocusWatch.h"

#include <QEvent>
#include <QWidget>

namespace zelmora {

FocusWatch::FocusWatch(QWidget *widget, bool passOn)
    : QObject(widget)
    , m_passOn(passOn)
{
    widget->installEventFilter(this);
}

FocusWatch *FocusWatch::watch(QWidget *widget) { return new FocusWatch(widget, false); }

FocusWatch *FocusWatch::passOn(QWidget *widget) { return new FocusWatch(widget, true); }

bool FocusWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        Q_EMIT gotFocus();
        if (m_passOn)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zelmora
