/*
 * Reads the main window's state by object name: the table canvas found as pctTabela, which of its
 * cells are highlighted, and which legend panels pctLeg_n are visible relative to a given root.
 */
#include "MainWindowProbes.h"

#include "elementdata/SchemeLegends.h"
#include "mainwindow/PeriodicTable.h"

#include <QWidget>

namespace guitest {

zelmora::PeriodicTable *table(const QObject *window)
{
    return window->findChild<zelmora::PeriodicTable *>(QStringLiteral("pctTabela"));
}

QList<int> highlightedCells(const QObject *window)
{
    QList<int> cells;
    // When there is no canvas, the result is an empty list rather than a failure, so a test sees
    // no highlighted cells.
    if (const zelmora::PeriodicTable *canvas = table(window))
        for (int i = 0; i < zelmora::PeriodicTable::kCellCount; ++i)
            if (canvas->cellHighlighted(i))
                cells.append(i);
    return cells;
}

QList<int> shownLegendPanels(const QWidget *root)
{
    QList<int> shown;
    for (int n = 0; n < ElementData::kLegendCount; ++n) {
        const auto *panel = root->findChild<QWidget *>(QStringLiteral("pctLeg_%1").arg(n));
        if (panel && panel->isVisibleTo(root))
            shown.append(n);
    }
    return shown;
}

} // namespace guitest
