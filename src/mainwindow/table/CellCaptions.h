#pragma once

#include "elementdata/ElementData.h"

#include <QString>

#include <array>
#include <span>

namespace zelmora {

class PeriodicTable;

// What the cells show: the symbol over the atomic number, as from start-up, or the symbol alone
// ("Símbolo" switches between them). Keeps the symbols the cells were built with.
class CellCaptions
{
public:
    explicit CellCaptions(PeriodicTable &table);

    // Every cell shows its symbol over its atomic number, in the smaller type.
    void numberCells();
    // From numbered cells to symbols alone, in the larger type, or back. The first cell tells
    // the mode: "H" alone means symbols alone.
    void toggle();

    // The symbol of cell `index` (0..117), as the cells were built; the search and the
    // selected-element display read these.
    const QString &symbol(int index) const { return m_symbols.at(std::size_t(index)); }
    std::span<const QString> symbols() const { return m_symbols; }

private:
    PeriodicTable &m_table;
    std::array<QString, ElementData::kElementCount> m_symbols;
};

} // namespace zelmora
