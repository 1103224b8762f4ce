#pragma once

// What the main window shows, read the way every suite reads it.

#include <QList>

class QObject;
class QWidget;

namespace zelmora {
class PeriodicTable;
}

namespace guitest {

// The table canvas pctTabela under `window`, or nullptr.
zelmora::PeriodicTable *table(const QObject *window);

// The cells with the selection highlight, a frame and bold type, by index.
QList<int> highlightedCells(const QObject *window);

// The legend panels pctLeg(n) under `root` that are shown, or would be once `root` is.
QList<int> shownLegendPanels(const QWidget *root);

} // namespace guitest
