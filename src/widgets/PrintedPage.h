#pragma once

// What the printed pages of every window share: their foot line, the paper they start on and
// the print preview they go through.

#include <QPageLayout>
#include <QString>

#include <functional>

class QAbstractButton;
class QPrinter;
class QWidget;

namespace zelmora {

// The program's name and version and the date of its data: "Zelmora 2.1.88 · Banco de Dados: 12 / 2026".
QString printFootLine();

// A4 (Letter where the locale measures in inches) with 10 mm margins, in `orientation`.
QPageLayout defaultPageLayout(QPageLayout::Orientation orientation);

// Qt's print preview of what `paint` draws on the printer, modal on `parent`, titled after the
// program and `documentName`. `option` (may be null) joins its tool bar and goes with it;
// toggling it paints the preview again. The printer keeps the page set-up the user chose.
// Returns when the preview closes.
void showPrintPreview(QWidget *parent, QPrinter &printer, const QString &documentName,
                      const std::function<void(QPrinter &)> &paint, QAbstractButton *option = nullptr);

} // namespace zelmora
