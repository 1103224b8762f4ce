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
        const PeriodicTable::UpdateBatch oneRepaint(m_table);
        for (int i = 0; i < int(m_initialColors.size()); ++i)
            m_table.setCellBackColor(i, schemeCellColor(*scheme, i, m_initialColors));
    }

    // The scheme's legend alone, or none: one switch of the stacked panels.
    if (scheme && scheme->legend)
        m_legend.showPanel(int(*scheme->legend));
    else
        m_legend.hideAllPanels();
    return true;
}

QString CurrentScheme::cellClass(int index) const
{
    if (m_position < 0 || m_position >= kSchemeCount)
        return {};
    return schemeClassName(kSchemes[std::size_t(m_position)], m_table.cellBackColor(index));
}

} // namespace zelmora
