#pragma once

class QApplication;

namespace zelmora {

// The Windows fonts the windows name, mapped to metric-compatible Liberation fonts. Idempotent.
void installFontSubstitutes();

// When the fonts the windows are laid out for are not installed (and with them, often, no
// fonts at all: every text an empty box), says so in one line on standard error, naming the
// package. Call once the main window is built: Qt has read the fonts by then.
void warnIfFontsMissing();

// Qt's own texts (context menus, dialog buttons) in Brazilian Portuguese, from Qt's translations
// folder; false when the translation is not installed. Idempotent.
bool installQtTranslation(QApplication &app);

// Name, version, Qt's texts, fonts, style, tool tips, accessibility, the modal windows' hold
// on the windows behind them and the memory kept in bounds, shared by the program, its tests
// and benchmarks. Idempotent.
void setUpApplication(QApplication &app);

} // namespace zelmora
