#pragma once

class QApplication;

namespace zelmora {

// True when Qt can open a window: a platform was chosen explicitly, or an X11/Wayland display exists.
bool displayAvailable();

// Says in one sentence why nothing opens and how to try under Xvfb; returns the exit code.
int reportNoDisplay();

// The Windows fonts the windows name, mapped to metric-compatible Liberation fonts. Idempotent.
void installFontSubstitutes();

// Qt's own texts (context menus, dialog buttons) in Brazilian Portuguese, from Qt's translations
// folder; false when the translation is not installed. Idempotent.
bool installQtTranslation(QApplication &app);

// Name, version, Qt's texts, fonts, style, tool tips and accessibility shared by the program,
// its tests and benchmarks. Idempotent.
void setUpApplication(QApplication &app);

} // namespace zelmora
