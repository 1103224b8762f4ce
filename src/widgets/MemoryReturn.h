#pragma once

class QCoreApplication;

namespace zelmora {

// Keeps a long session from swelling. A window's pixels are an image of its size; when it
// closes or shrinks (a secondary window closed, the main window restored), the C library keeps
// the freed pages for later instead of giving them back, so the program would hold the memory
// of the largest windows it ever had: once windows have settled after such a change, the free
// pages go back. And Qt's pixmap cache is held to what the windows need. Installed once on the
// application.
void installMemoryReturn(QCoreApplication &app);

} // namespace zelmora
