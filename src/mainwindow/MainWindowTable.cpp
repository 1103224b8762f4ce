// Building the table canvas (pctTabela), which paints the cells and their selection frame
// itself: the markers, the period and group labels, the selected-element display and the
// state legend placed on it. Places are twips.

#include "mainwindow/MainWindow.h"

#include "mainwindow/LegendFrame.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/TableGrid.h"
#include "widgets/Palette.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"
#include "widgets/ValueBox.h"
#include "widgets/WidgetBuild.h"

#include <QLabel>

using namespace zelmora;
using ElementData::ColorValue;

namespace {

constexpr ColorValue kStateLegendBack = 0xF0F0F0;
constexpr ColorValue kTopGroupRowColor = 0x6B6352;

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

// Period labels: "1".."7" beside the periods, "6" and "7" again beside the f-block rows.
struct PeriodLabel {
    int row;
    int left;
    const char *caption;
};
constexpr PeriodLabel kPeriodLabels[] = {
    {1, 90, "1"}, {2, 90, "2"}, {3, 90, "3"}, {4, 90, "4"}, {5, 90, "5"}, {6, 90, "6"}, {7, 90, "7"},
    {grid::kLanthanideRow, 540, "6"}, {grid::kActinideRow, 540, "7"},
};
constexpr int kPeriodLabelWidth = 255;

// Group labels: the near row (0..17) sits just above each group's topmost cell, the top row
// (18..35) along the top edge; 36 and 37 span groups 8-10 in either row.
constexpr int kGroupCount = 18;
constexpr int kNearRowTops[kGroupCount] = {270, 690, 1530, 1530, 1530, 1530, 1530, 1530, 1530,
                                           1530, 1530, 1530, 690, 690, 690, 690, 690, 270};
constexpr const char *kFamilyNames[kGroupCount] = {"1A", "2A", "3B", "4B", "5B", "6B", "7B", "8B", "8B",
                                                   "8B", "1B", "2B", "3A", "4A", "5A", "6A", "7A", "8A"};
constexpr int kNearRowWidth = 405, kNearRowHeight = 165;
constexpr int kTopRowTop = 30, kTopRowWidth = 465, kTopRowHeight = 225;
constexpr int kWideTopLabel = 36, kWideNearLabel = 37;
const QString kBracketCaption = QStringLiteral("|¨¨¨¨¨¨ 8B ¨¨¨¨¨¨|");

} // namespace

void MainWindow::buildTableCanvas()
{
    pctTabela = new PeriodicTable(picTela);
    build::place(pctTabela, 0, 300, kCanvasWidth, kCanvasHeight);
    // Colours and type come from picTela and the window: white on the canvas colour, "MS Sans
    // Serif" 8. Controls set only what differs, which keeps building the table cheap.

    buildMarkers();
    buildTableLabels();
    buildSelectedDisplay();
    buildStateLegend();
    frmLegenda = new LegendFrame(pctTabela);
}

void MainWindow::buildMarkers()
{
    static_assert(std::size(kMarkers) == std::tuple_size_v<decltype(markers)>);
    const QFont markerFont = theme::sansFont(18);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const Marker &marker = kMarkers[i];
        QLabel *label = build::label(pctTabela, QLatin1String(marker.name), QLatin1String(marker.caption),
                                     grid::columnLeft(marker.column), grid::rowTop(marker.row), grid::kCellWidth,
                                     grid::kCellHeight);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(markerFont);
        paint(label, marker.back, theme::kBlack);
        markers[i] = label;
    }
}

void MainWindow::buildTableLabels()
{
    const QFont periodFont = theme::sansFont(8.25, true);
    for (std::size_t i = 0; i < lblPeriodo.size(); ++i) {
        const PeriodLabel &period = kPeriodLabels[i];
        QLabel *label = build::label(pctTabela, QStringLiteral("lblPeriodo_%1").arg(i), QLatin1String(period.caption),
                                     period.left, grid::rowTop(period.row), kPeriodLabelWidth, grid::kCellHeight);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(periodFont);
        lblPeriodo[i] = label;
    }

    const QFont nearRowFont = theme::sansFont(7);
    auto groupLabel = [this](int index, const QString &caption, int left, int top, int width, int height) {
        QLabel *label = build::label(pctTabela, QStringLiteral("lblfamilia_%1").arg(index), caption, left, top,
                                     width, height);
        label->setAlignment(Qt::AlignCenter);
        lblfamilia[std::size_t(index)] = label;
        return label;
    };
    for (int k = 0; k < kGroupCount; ++k) {
        const int group = k + 1;
        const int nearLeft = grid::columnLeft(group) + (grid::kCellWidth - kNearRowWidth) / 2;
        QLabel *near = groupLabel(k, QString::number(group), nearLeft, kNearRowTops[k], kNearRowWidth, kNearRowHeight);
        near->setFont(nearRowFont); // on the canvas itself: the bracket label may cover 8-10

        QLabel *top = groupLabel(k + kGroupCount, QLatin1String(kFamilyNames[k]), 360 + 450 * k, kTopRowTop,
                                 kTopRowWidth, kTopRowHeight);
        paint(top, kTopGroupRowColor, theme::kWhite);
    }

    QLabel *wideTop = groupLabel(kWideTopLabel, QStringLiteral("8B"), 3510, kTopRowTop, 1365, kTopRowHeight);
    paint(wideTop, kTopGroupRowColor, theme::kWhite);

    QLabel *wideNear = groupLabel(kWideNearLabel, kBracketCaption, 3630, 1530, 1185, kNearRowHeight);
    wideNear->setFont(nearRowFont);
    paint(wideNear, theme::kCanvas, theme::kWhite);
    wideNear->hide();
}

void MainWindow::buildSelectedDisplay()
{
    // In the empty corner above the transition metals, read like a large cell: symbol on
    // the left, number and mass beside it, the CAS number below. Number and mass share the
    // type of the markers and of the lists: each further font costs start-up time to load.
    QLabel *symbolCaption = build::label(pctTabela, QStringLiteral("lblSimbolo"), QStringLiteral("Símbolo"),
                                         1440, 330, 1200, 210);
    paint(symbolCaption, theme::kCanvas, theme::kCaptionGrey);

    lblSimb = build::label(pctTabela, QStringLiteral("lblSimb"), QStringLiteral("Xxx"), 1440, 510, 1200, 630);
    lblSimb->setFont(theme::sansFont(26, true));
    lblSimb->setToolTip(QStringLiteral("Símbolo"));

    lblZ = build::label(pctTabela, QStringLiteral("lblZ"), QStringLiteral("ZZZ"), 2700, 480, 1500, 390);
    lblZ->setFont(theme::sansFont(18));
    lblZ->setToolTip(QStringLiteral("Número Atômico"));

    lblA = build::label(pctTabela, QStringLiteral("lblA"), QStringLiteral("AAA"), 2700, 840, 2400, 300);
    lblA->setFont(theme::sansFont(12));
    lblA->setToolTip(QStringLiteral("Massa Atômica"));

    QLabel *casCaption = build::label(pctTabela, QStringLiteral("lblCASID"), QStringLiteral("CAS-ID"), 1440, 1230,
                                      660, 270);
    paint(casCaption, theme::kCanvas, theme::kCaptionGrey);

    txtValor0 = new ValueBox(0, pctTabela);
    build::place(txtValor0, 2100, 1200, 1650, 300);
    paintTextBox(txtValor0, theme::kValueBack, theme::kValueText);
    txtValor0->setText(QStringLiteral("CAS-ID"));
}

void MainWindow::buildStateLegend()
{
    QLabel *heading = build::label(pctTabela, QStringLiteral("lblEstado"), QString::fromUtf8(grid::kStateLegendHeading),
                                   8580, 3615, 2325, 225);
    heading->setFont(theme::sansFont(8.25, true));
    heading->setToolTip(QStringLiteral("Condições normais de temperatura e pressão = 0 °C e 1 atm"));

    QWidget *box = build::container(pctTabela, QStringLiteral("pctLegendaEstado_10"), 8580, 3855, 2325, 600);
    paint(box, kStateLegendBack, theme::kBlack);
    int top = 15;
    for (const grid::StateLegendLine &line : grid::kStateLegendLines) {
        QLabel *label = build::label(box, QString(), QString::fromUtf8(line.text), 90, top, 2175, 195);
        paint(label, kStateLegendBack, line.color);
        top += 190;
    }
}
