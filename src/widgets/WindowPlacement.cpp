#include "widgets/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace zelmora {

void centreOnScreen(QWidget *window)
{
    const QScreen *display = window->screen();
    if (!display)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(display->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace zelmora
