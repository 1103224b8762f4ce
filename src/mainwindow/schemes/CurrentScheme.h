#pragma once

#include "mainwindow/schemes/SchemeTable.h"

#include <QString>

namespace zelmora {

class LegendFrame;
class PeriodicTable;

// The colour scheme in force: the cells painted and the legend shown for the scheme chosen in
// the scheme list. Keeps the colours the cells were built with, which the summary scheme
// paints again.
class CurrentScheme
{
public:
    CurrentScheme(PeriodicTable &table, LegendFrame &legend);

    // The scheme at list position `position`, shown in the list as `name`: every cell
    // repainted, its legend alone shown (or none). False, and nothing changes, for no item (-1)
    // or the position in force; the list starts at position 0, before any scheme is shown.
    bool choose(int position, const QString &name);

    // What cell `index`'s colour stands for under the scheme in force, for screen readers
    // ("Metais de Transição"); empty when it stands for no class.
    QString cellClass(int index) const;

private:
    PeriodicTable &m_table;
    LegendFrame &m_legend;
    CellColors m_initialColors{};
    int m_position = 0; // currentScheme
};

} // namespace zelmora
