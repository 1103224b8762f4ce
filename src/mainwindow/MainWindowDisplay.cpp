// Display options and layout: the two styles of group labels, symbols alone or with numbers,
// keeping the windows on top, and where the table stands when the window is maximised or
// restored.

#include "mainwindow/MainWindow.h"

#include "mainwindow/PeriodicTable.h"
#include "mainwindow/table/CellCaptions.h"
#include "mainwindow/table/GroupLabels.h"
#include "widgets/PictureWidget.h"
#include "widgets/StayOnTop.h"
#include "widgets/Twips.h"
#include "widgets/WindowPlacement.h"
#include "mainwindow/secondarywindows/SecondaryWindows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

using namespace zelmora;

namespace {

// The background picture frames the maximised table: 210 twips left and right, 200 above.
constexpr int kFrameSide = 210, kFrameTop = 200;

} // namespace

void MainWindow::Form_Resize()
{
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized)
        return;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        const QScreen *display = screen();
        if (!display)
            return;
        const QSize screenTwips = display->geometry().size() * kTwipsPerPixel;
        const int tableWidth = pixelsToTwips(picTela->width());
        const int tableHeight = pixelsToTwips(picTela->height());
        // Centred across, and a quarter of the free height down: the table sits high, under the
        // window's own title. On a screen smaller than the table it starts at the top left
        // corner, and the view scrolls to the rest.
        const int left = std::max(0, (screenTwips.width() - tableWidth) / 2);
        const int top = std::max(0, (screenTwips.height() - tableHeight) / 4);
        picTela->move(twipsToPixels(left), twipsToPixels(top));
        imgFundo->move(twipsToPixels(left - kFrameSide), twipsToPixels(top - kFrameTop));
        showContent(QSize(picTela->x() + picTela->width(), picTela->y() + picTela->height()));
        return;
    }
    picTela->move(twipsToPixels(tableOrigin.x()), twipsToPixels(tableOrigin.y()));
    showContent(fullSize());
    // Centred when it opens and when it is restored; otherwise it stays where the user put it.
    if (centreOnNextLayout && size() == minimumSize()) {
        centreOnNextLayout = false;
        centreOnScreen(this);
    }
}

// The style not in force became selected; the caller never runs this for the one in force.
void MainWindow::optCol_Click(int index)
{
    groupLabels->showStyle(GroupLabels::Style(index));
    focusTable();
}

// The style options never keep the focus, so the keyboard cannot change the style.
void MainWindow::optCol_GotFocus(int) { cmdBusca->setFocus(Qt::OtherFocusReason); }

void MainWindow::chkOnTop_Click()
{
    const bool onTop = chkOnTop->isChecked();
    setStaysOnTop(this, onTop);
    windows->setStaysOnTop(onTop);
}

void MainWindow::cmdSimb1_Click()
{
    cellCaptions->toggle();
    focusTable();
}
