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

void buildMarkers(QWidget *table)
{
    const QFont markerFont = theme::sansFont(18);
    for (const Marker &marker : kMarkers) {
        QLabel *label = build::label(table, QLatin1String(marker.name), QLatin1String(marker.caption),
                                     grid::columnLeft(marker.column), grid::rowTop(marker.row), grid::kCellWidth,
                                     grid::kCellHeight);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(markerFont);
        paint(label, marker.back, theme::kBlack);
    }
}

void buildStateLegend(QWidget *table)
{
    QLabel *heading = build::label(table, QStringLiteral("lblEstado"), QStringLiteral("Estado às CNTP"), 8580,
                                   3615, 2325, 225);
    heading->setFont(theme::sansFont(8.25, true));
    const std::string_view cntp = ElementData::kCntpMeaning;
    heading->setToolTip(QString::fromUtf8(cntp.data(), qsizetype(cntp.size())));

    QWidget *box = build::container(table, QStringLiteral("pctLegendaEstado_10"), 8580, 3855, 2325, 600);
    paint(box, kStateLegendBack, theme::kBlack);
    struct Line {
        const char *text;
        ColorValue color;
    };
    constexpr Line kLines[] = {
        {"Azul para líquidos", 0xFF0000},
        {"Preto para sólidos", grid::kSolidTextColor},
        {"Vermelho para gasosos", grid::kGasTextColor},
    };
    int top = 15;
    for (const Line &line : kLines) {
        QLabel *label = build::label(box, QString(), QString::fromUtf8(line.text), 90, top, 2175, 195);
        paint(label, kStateLegendBack, line.color);
        top += 190;
    }
}

} // namespace zelmora
