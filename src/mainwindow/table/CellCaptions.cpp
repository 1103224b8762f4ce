/*
 * Switches the table cells between symbol-over-number captions and symbols alone. The constructor
 * copies each cell's current text as its symbol, so it must run while the cells show symbols
 * alone, before numberCells.
 */
#include "mainwindow/table/CellCaptions.h"

#include "mainwindow/PeriodicTable.h"
#include "widgets/TextLines.h"

namespace zelmora {

namespace {
// "MS Sans Serif" 8 (8.25 points) with the numbers, 12 for symbols alone.
constexpr qreal kNumberedPointSize = 8.25;
constexpr qreal kSymbolPointSize = 12;
} // namespace

CellCaptions::CellCaptions(PeriodicTable &table)
    : m_table(table)
{
    for (std::size_t i = 0; i < m_symbols.size(); ++i)
        m_symbols[i] = table.cellText(int(i));
}

void CellCaptions::numberCells()
{
    const PeriodicTable::UpdateBatch oneRepaint(m_table);
    for (int i = 0; i < int(m_symbols.size()); ++i) {
        // Cell i holds atomic number i + 1, so cell 0 gets "1". The number is appended to whatever
        // text the cell shows now.
        m_table.setCellText(i, m_table.cellText(i) + kLineEnd + QString::number(i + 1));
        m_table.setCellPointSize(i, kNumberedPointSize);
    }
}

void CellCaptions::toggle()
{
    if (m_table.cellText(0) == QLatin1String("H")) {
        numberCells();
        return;
    }
    const PeriodicTable::UpdateBatch oneRepaint(m_table);
    for (int i = 0; i < int(m_symbols.size()); ++i) {
        m_table.setCellText(i, m_symbols[std::size_t(i)]);
        m_table.setCellPointSize(i, kSymbolPointSize);
    }
}

} // namespace zelmora
