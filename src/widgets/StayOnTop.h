#pragma once

class QWidget;

namespace zelmora {

// Keeps a top-level window above every other window, other programs' included, or releases
// it. A shown window stays shown, where it was, as large as it was, in its state and with
// its focus; an open modal window goes on waiting.
void setStaysOnTop(QWidget *window, bool onTop);

bool staysOnTop(const QWidget *window);

} // namespace zelmora
