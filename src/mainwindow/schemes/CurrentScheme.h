#pragma once

#include "mainwindow/schemes/SchemeTable.h"

#include <QString>

namespace zelmora {

class LegendFrame;
class PeriodicTable;

// The colour scheme in force: the cells painted and the legend shown for the scheme chosen in
// the scheme list. Keeps the colours the cells were built with, which the summary scheme
// paints again, and reads the temperature the state at any temperature is painted at from the
// legend.
class CurrentScheme
{
public:
    CurrentScheme(PeriodicTable &table, LegendFrame &legend);

    // The scheme at list position `position`, shown in the list as `name`: every cell
    // repainted, its legend alone shown (or none). False, and nothing changes, for no item (-1)
    // or the position in force; the list starts at position 0, before any scheme is shown.
    bool choose(int position, const QString &name);

    // The legend's temperature moved: the state at any temperature, if in force, is repainted.
    void temperatureChanged();

    // Under a value scheme, the cell's value or its state at the temperature in words, for its
    // tool tip ("7,86 g/cm³", "Sólido a 298,15 K"); empty under the class schemes.
    QString cellNote(int index) const;

    // What the scheme in force says of cell `index`, for screen readers: the class its colour
    // stands for ("Metais de Transição"), or under a value scheme its note, a value named after
    // its scheme ("Densidade: 7,86 g/cm³"); empty when there is none.
    QString cellDescription(int index) const;

private:
    const SchemeRow *inForce() const;
    void paint(const SchemeRow &scheme);

    PeriodicTable &m_table;
    LegendFrame &m_legend;
    CellColors m_initialColors{};
    int m_position = 0; // currentScheme
};

} // namespace zelmora
