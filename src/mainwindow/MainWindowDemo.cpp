// The demo: every half second one draw r picks the group-label style, an element, one of the
// first 19 schemes, maybe the symbol mode, and a panel. Each choice is made through its
// control, so its handler runs to the end before the next one.

#include "mainwindow/MainWindow.h"

#include "mainwindow/PropertyPanels.h"
#include "mainwindow/RandomPick.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

using namespace zelmora;

namespace {
// The scheme list takes the draw over its first 19 entries only, not all 26.
constexpr int kLastDemoScheme = 18;
} // namespace

void MainWindow::cmdAni_Click()
{
    if (tmp->isActive())
        tmp->stop();
    else
        tmp->start();
}

void MainWindow::tmp_Timer()
{
    const double r = demoDraw ? demoDraw() : random::reseededDraw();
    optCol[std::size_t(random::pick(int(optCol.size()) - 1, r))]->setChecked(true);
    cmbN->setCurrentIndex(random::pick(kCellCount - 1, r));
    cmbTab->setCurrentIndex(random::pick(kLastDemoScheme, r));
    if (2 * r - 1 > 0)
        cmdSimb1_Click();
    panels->selectPanel(random::pick(PropertyPanels::kPanelCount - 1, r));
}
