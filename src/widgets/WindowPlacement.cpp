/*
 * Centres a window's frame in its screen's available area, never putting the top-left corner above
 * or to the left of that area.
 */
#include "widgets/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zelmora {

QPoint centredTopLeft(const QRect &frame, const QRect &available)
{
    QRect centred = frame;
    centred.moveCenter(available.center());
    // For example, a frame 800 wide in an area spanning 0 to 600 gets a centred left of -100,
    // which is kept at 0.
    return {std::max(centred.left(), available.left()), std::max(centred.top(), available.top())};
}

void centreOnScreen(QWidget *window)
{
    const QScreen *display = window->screen();
    if (!display)
        return;
    window->move(centredTopLeft(window->frameGeometry(), display->availableGeometry()));
}

} // namespace zelmora
