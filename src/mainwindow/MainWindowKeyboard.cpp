// Moving the selection without the mouse: arrow keys on the table canvas and the two step
// buttons beside the element list. Every move selects through cmbN.

#include "mainwindow/MainWindow.h"

#include <QComboBox>

#include <optional>

namespace {

// A range of atomic numbers and how far Up or Down moves from it. The ranges are tried in
// order; an atomic number in none of them does not move (empty places, markers).
struct VerticalMove {
    int first;
    int last;
    int offset;
};

constexpr VerticalMove kUpMoves[] = {
    {58, 71, +46},  // cerium..lutetium into period 7
    {72, 118, -32},
    {31, 56, -18},
    {10, 20, -8},
    {3, 3, -2},
};

constexpr VerticalMove kDownMoves[] = {
    {104, 117, -46}, // into the lanthanide row
    {40, 86, +32},
    {13, 38, +18},
    {2, 12, +8},
    {1, 1, +2},
};

template <std::size_t N>
std::optional<int> verticalTarget(const VerticalMove (&moves)[N], int atomicNumber)
{
    for (const VerticalMove &move : moves)
        if (atomicNumber >= move.first && atomicNumber <= move.last)
            return atomicNumber + move.offset;
    return std::nullopt;
}

} // namespace

void MainWindow::pctTabela_KeyDown(int key)
{
    const int listIndex = cmbN->currentIndex();
    switch (key) {
    case Qt::Key_Right:
        if (listIndex + 1 < kCellCount)
            cmbN->setCurrentIndex(listIndex + 1);
        break;
    case Qt::Key_Left:
        if (listIndex > 0)
            cmbN->setCurrentIndex(listIndex - 1);
        break;
    case Qt::Key_Up:
        if (const auto z = verticalTarget(kUpMoves, selectedIndex + 1))
            cmbN->setCurrentIndex(*z - 1);
        break;
    case Qt::Key_Down:
        if (const auto z = verticalTarget(kDownMoves, selectedIndex + 1))
            cmbN->setCurrentIndex(*z - 1);
        break;
    default:
        break;
    }
}

void MainWindow::cmdP_Click()
{
    if (cmbN->currentIndex() < cmbN->count() - 1)
        cmbN->setCurrentIndex(cmbN->currentIndex() + 1);
}

void MainWindow::cmdA_Click()
{
    if (cmbN->currentIndex() > 0)
        cmbN->setCurrentIndex(cmbN->currentIndex() - 1);
}
