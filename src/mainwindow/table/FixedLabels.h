#pragma once

#include <array>

class QLabel;
class QWidget;

namespace zelmora {

// What stands on the table canvas and never changes: the markers where the f-block rows are
// cut out of periods 6 and 7 (lblLan1, lblAct1, and lblLan2, lblAct2 before those rows), and
// the state legend that explains the cells' text colours (lblEstado, pctLegendaEstado(10)).
// The markers, in that order, are handed back for the printed page, which shows them too.
using Markers = std::array<const QLabel *, 4>;
Markers buildMarkers(QWidget *table);
void buildStateLegend(QWidget *table);

} // namespace zelmora
