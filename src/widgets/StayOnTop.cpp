#include "widgets/StayOnTop.h"

#include <QWidget>
#include <QWindow>

namespace zelmora {

void setStaysOnTop(QWidget *window, bool onTop)
{
    if (!window || staysOnTop(window) == onTop)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // QWidget::setWindowFlags hides a shown window (and ends a modal wait); a shown one has its
    // window system window told instead, which keeps it as it is.
    if (QWindow *handle = window->windowHandle(); handle && window->isVisible()) {
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

bool staysOnTop(const QWidget *window) { return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

} // namespace zelmora
