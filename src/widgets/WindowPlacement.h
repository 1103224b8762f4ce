#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace zelmora {

// Where a window frame goes to stand centred in the screen's available area. A frame larger
// than the area keeps its top-left corner inside it, so the title bar stays within reach.
QPoint centredTopLeft(const QRect &frame, const QRect &available);

// Moves a top-level window so that its frame is centred on the screen it opens on.
void centreOnScreen(QWidget *window);

} // namespace zelmora
