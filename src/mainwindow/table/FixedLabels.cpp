/*
 * Places the labels on the table canvas that never change. There are four markers, taken from
 * kMarkers and positioned through the grid helpers, and the state legend: a heading over a grey
 * box holding one label per grid::kStateLegendLines entry. Only the markers are handed back.
 */
#include "mainwindow/table/FixedLabels.h"

#include "mainwindow/TableGrid.h"
#include "widgets/Palette.h"
#include "widgets/Theme.h"
#include "widgets/WidgetBuild.h"

#include <QLabel>

namespace zelmora {

namespace {

using ElementData::ColorValue;

constexpr ColorValue kStateLegendBack = 0xF0F0F0;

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

Markers buildMarkers(QWidget *table)
{
    // Only the count is checked; kMarkers must also follow the order Markers promises: lblLan1,
    // lblAct1, lblLan2, lblAct2.
    static_assert(std::size(kMarkers) == std::tuple_size_v<Markers>);
    const QFont markerFont = theme::sansFont(18);
    Markers markers{};
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const Marker &marker = kMarkers[i];
        // The markers sit at column 3 of periods 6 and 7 and at column 2 of the lanthanide and
        // actinide rows, one cell in size each.
        QLabel *label = build::label(table, QLatin1String(marker.name), QLatin1String(marker.caption),
                                     grid::columnLeft(marker.column), grid::rowTop(marker.row), grid::kCellWidth,
                                     grid::kCellHeight);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(markerFont);
        paint(label, marker.back, theme::kBlack);
        markers[i] = label;
    }
    return markers;
}

void buildStateLegend(QWidget *table)
{
    QLabel *heading = build::label(table, QStringLiteral("lblEstado"), QString::fromUtf8(grid::kStateLegendHeading),
                                   8580, 3615, 2325, 225);
    heading->setFont(theme::sansFont(8.25, true));
    const std::string_view cntp = ElementData::kCntpMeaning;
    heading->setToolTip(QString::fromUtf8(cntp.data(), qsizetype(cntp.size())));

    QWidget *box = build::container(table, QStringLiteral("pctLegendaEstado_10"), 8580, 3855, 2325, 600);
    paint(box, kStateLegendBack, theme::kBlack);
    // Lines start 15 units into the box and step by 190, while each is 195 tall, so neighbours
    // overlap by 5: the second line starts at 205, the third at 395.
    int top = 15;
    for (const grid::StateLegendLine &line : grid::kStateLegendLines) {
        QLabel *label = build::label(box, QString(), QString::fromUtf8(line.text), 90, top, 2175, 195);
        paint(label, kStateLegendBack, line.color);
        top += 190;
    }
}

} // namespace zelmora
