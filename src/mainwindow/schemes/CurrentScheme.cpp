#include "mainwindow/schemes/CurrentScheme.h"

#include "mainwindow/PeriodicTable.h"
#include "mainwindow/schemes/LegendFrame.h"

namespace zelmora {

CurrentScheme::CurrentScheme(PeriodicTable &table, LegendFrame &legend)
    : m_table(table)
    , m_legend(legend)
{
    for (std::size_t i = 0; i < m_initialColors.size(); ++i)
        m_initialColors[i] = table.cellBackColor(int(i));
}

bool CurrentScheme::choose(int position, const QString &name)
{
    if (position < 0 || position == m_position)
        return false;
    m_position = position;

    const SchemeRow *scheme = schemeNamed(name);
    if (scheme) {
        paint(*scheme);
        m_legend.setGradient(*scheme);
    }

    // The scheme's legend alone, or none: one switch of the stacked panels.
    if (scheme && scheme->legend)
        m_legend.showPanel(int(*scheme->legend));
    else
        m_legend.hideAllPanels();
    return true;
}

// Only the state at any temperature depends on it, and only the cells whose state changed are
// repainted.
void CurrentScheme::temperatureChanged()
{
    if (const SchemeRow *scheme = inForce(); scheme && scheme->source == ColorSource::StateAtTemperature)
        paint(*scheme);
}

QString CurrentScheme::cellNote(int index) const
{
    const SchemeRow *scheme = inForce();
    return scheme ? schemeCellNote(*scheme, index, m_legend.temperature()) : QString();
}

QString CurrentScheme::cellDescription(int index) const
{
    const SchemeRow *scheme = inForce();
    if (!scheme)
        return {};
    if (const QString note = cellNote(index); !note.isEmpty()) {
        // A value alone says little to whom cannot see the legend: the scheme names it.
        if (scheme->source == ColorSource::ValueGradient)
            return schemeName(*scheme) + QStringLiteral(": ") + note;
        return note;
    }
    return schemeClassName(*scheme, m_table.cellBackColor(index));
}

const SchemeRow *CurrentScheme::inForce() const
{
    return m_position >= 0 && m_position < kSchemeCount ? &kSchemes[std::size_t(m_position)] : nullptr;
}

void CurrentScheme::paint(const SchemeRow &scheme)
{
    const PeriodicTable::UpdateBatch oneRepaint(m_table);
    const SchemeInputs inputs{m_initialColors, m_legend.temperature()};
    for (int i = 0; i < int(m_initialColors.size()); ++i)
        m_table.setCellBackColor(i, schemeCellColor(scheme, i, inputs));
}

} // namespace zelmora
