#pragma once

class QWidget;

namespace zelmora {

// Moves a top-level window so that its frame is centred on the screen it opens on.
void centreOnScreen(QWidget *window);

} // namespace zelmora
