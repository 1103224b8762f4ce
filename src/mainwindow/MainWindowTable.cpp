// Building the table canvas (pctTabela), which paints the cells and their selection frame
// itself: the markers, the period and group labels, the selected-element display and the
// state legend placed on it. Places are twips.

#include "mainwindow/MainWindow.h"

#include "mainwindow/schemes/CurrentScheme.h"
#include "mainwindow/schemes/LegendFrame.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/TableGrid.h"
#include "mainwindow/table/CellCaptions.h"
#include "mainwindow/table/GroupLabels.h"
#include "mainwindow/table/SelectedElementDisplay.h"
#include "widgets/Palette.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"
#include "widgets/WidgetBuild.h"

#include <QLabel>

using namespace zelmora;
using ElementData::ColorValue;

namespace {

constexpr ColorValue kStateLegendBack = 0xF0F0F0;

constexpr int kCanvasWidth = 10935;
constexpr int kCanvasHeight = 4485;

// The marker cells stand where the f-block rows are cut out of periods 6 and 7.
struct Marker {
    const char *name;
    const char *caption;
    int row;
    int column;
    ColorValue back;
};
constexpr Marker kMarkers[] = {
    {"lblLan1", "*", 6, 3, 0xA2FFFF},
    {"lblAct1", "~", 7, 3, 0x6E9BBD},
    {"lblLan2", "*", grid::kLanthanideRow, 2, 0xA2FFFF},
    {"lblAct2", "~", grid::kActinideRow, 2, 0x6E9BBD},
};


} // namespace

void MainWindow::buildTableCanvas()
{
    pctTabela = new PeriodicTable(picTela);
    build::place(pctTabela, 0, 300, kCanvasWidth, kCanvasHeight);
    cellCaptions = std::make_unique<CellCaptions>(*pctTabela);
    // Colours and type come from picTela and the window: white on the canvas colour, "MS Sans
    // Serif" 8. Controls set only what differs, which keeps building the table cheap.

    buildMarkers();
    groupLabels = std::make_unique<GroupLabels>(pctTabela);
    selectedElement = std::make_unique<SelectedElementDisplay>(pctTabela);
    buildStateLegend();
    frmLegenda = new LegendFrame(pctTabela);
    currentScheme = std::make_unique<CurrentScheme>(*pctTabela, *frmLegenda);
}

void MainWindow::buildMarkers()
{
    const QFont markerFont = theme::sansFont(18);
    for (const Marker &marker : kMarkers) {
        QLabel *label = build::label(pctTabela, QLatin1String(marker.name), QLatin1String(marker.caption),
                                     grid::columnLeft(marker.column), grid::rowTop(marker.row), grid::kCellWidth,
                                     grid::kCellHeight);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(markerFont);
        paint(label, marker.back, theme::kBlack);
    }
}

void MainWindow::buildStateLegend()
{
    QLabel *heading = build::label(pctTabela, QStringLiteral("lblEstado"), QStringLiteral("Estado às CNTP"), 8580,
                                   3615, 2325, 225);
    heading->setFont(theme::sansFont(8.25, true));
    heading->setToolTip(QStringLiteral("Condições normais de temperatura e pressão = 0 °C e 1 atm"));

    QWidget *box = build::container(pctTabela, QStringLiteral("pctLegendaEstado_10"), 8580, 3855, 2325, 600);
    paint(box, kStateLegendBack, theme::kBlack);
    struct Line {
        const char *text;
        ColorValue color;
    };
    constexpr Line kLines[] = {
        {"Azul para líquidos", 0xFF0000},
        {"Preto para sólidos", 0x000000},
        {"Vermelho para gasosos", 0x000080},
    };
    int top = 15;
    for (const Line &line : kLines) {
        QLabel *label = build::label(box, QString(), QString::fromUtf8(line.text), 90, top, 2175, 195);
        paint(label, kStateLegendBack, line.color);
        top += 190;
    }
}
