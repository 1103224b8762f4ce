#pragma once

class QWidget;

namespace zelmora {

// What stands on the table canvas and never changes: the markers where the f-block rows are
// cut out of periods 6 and 7 (lblLan1, lblAct1, and lblLan2, lblAct2 before those rows), and
// the state legend that explains the cells' text colours (lblEstado, pctLegendaEstado(10)).
void buildMarkers(QWidget *table);
void buildStateLegend(QWidget *table);

} // namespace zelmora
