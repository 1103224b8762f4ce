/*
 * Builds the period and group labels from constant tables and swaps the group captions between two
 * rows. At build, the near row holds numbers and the top row holds family names; the wide "8B"
 * label is shown over the top row, and the bracket in the near row is hidden. showStyle moves the
 * captions to the other row and numbers the row left behind. shownLabels collects what is not
 * hidden, for printing.
 */
#include "mainwindow/table/GroupLabels.h"

#include "mainwindow/TableGrid.h"
#include "widgets/Palette.h"
#include "widgets/Theme.h"
#include "widgets/WidgetBuild.h"

#include <QLabel>

#include <iterator>

namespace zelmora {

namespace {

constexpr ElementData::ColorValue kTopGroupRowColor = 0x6B6352;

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

// Twips on the table canvas. The near row sits just above each group's topmost cell.
constexpr int kNearRowTops[] = {270, 690, 1530, 1530, 1530, 1530, 1530, 1530, 1530,
                                1530, 1530, 1530, 690, 690, 690, 690, 690, 270};
constexpr const char *kFamilyNames[] = {"1A", "2A", "3B", "4B", "5B", "6B", "7B", "8B", "8B",
                                        "8B", "1B", "2B", "3A", "4A", "5A", "6A", "7A", "8A"};
constexpr int kNearRowWidth = 405, kNearRowHeight = 165;
constexpr int kTopRowTop = 30, kTopRowWidth = 465, kTopRowHeight = 225;
const QString kBracketCaption = QStringLiteral("|¨¨¨¨¨¨ 8B ¨¨¨¨¨¨|");

} // namespace

GroupLabels::GroupLabels(QWidget *table)
{
    static_assert(std::size(kPeriodLabels) == std::tuple_size_v<decltype(lblPeriodo)>);
    static_assert(std::size(kNearRowTops) == kGroupCount && std::size(kFamilyNames) == kGroupCount);
    const QFont periodFont = theme::sansFont(8.25, true);
    for (std::size_t i = 0; i < lblPeriodo.size(); ++i) {
        const PeriodLabel &period = kPeriodLabels[i];
        // Label i is named lblPeriodo_i; the seven periods stand at left 90 and the two f-block
        // rows further in, at 540.
        QLabel *label = build::label(table, QStringLiteral("lblPeriodo_%1").arg(i), QLatin1String(period.caption),
                                     period.left, grid::rowTop(period.row), kPeriodLabelWidth, grid::kCellHeight);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(periodFont);
        label->setToolTip(QStringLiteral("Períodos"));
        lblPeriodo[i] = label;
    }

    const QFont nearRowFont = theme::sansFont(7);
    auto groupLabel = [&](std::size_t index, const QString &caption, int left, int top, int width, int height) {
        QLabel *label = build::label(table, QStringLiteral("lblfamilia_%1").arg(index), caption, left, top, width,
                                     height);
        label->setAlignment(Qt::AlignCenter);
        label->setToolTip(QStringLiteral("Grupos"));
        lblfamilia[index] = label;
        return label;
    };
    for (int group = 1; group <= kGroupCount; ++group) {
        const std::size_t k = std::size_t(group - 1);
        // The near label is narrower than its cell by kCellWidth - 405, and half of that goes on
        // each side, centring it.
        const int nearLeft = grid::columnLeft(group) + (grid::kCellWidth - kNearRowWidth) / 2;
        QLabel *nearLabel = groupLabel(k, QString::number(group), nearLeft, kNearRowTops[k], kNearRowWidth,
                                       kNearRowHeight);
        nearLabel->setFont(nearRowFont); // on the canvas itself: the bracket label may cover 8-10

        // Top labels step 450 from 360: group 1 at 360, group 18 at 8010. Being 465 wide,
        // neighbours overlap by 15.
        QLabel *topLabel = groupLabel(k + kGroupCount, QLatin1String(kFamilyNames[k]), 360 + 450 * int(k),
                                      kTopRowTop, kTopRowWidth, kTopRowHeight);
        paint(topLabel, kTopGroupRowColor, theme::kWhite);
    }

    // Spans groups 8 to 10 exactly: group 8's top label starts at 3510, and group 10's ends at
    // 4410 + 465 = 4875 = 3510 + 1365.
    QLabel *wideTop = groupLabel(kWideTopLabel, QStringLiteral("8B"), 3510, kTopRowTop, 1365, kTopRowHeight);
    paint(wideTop, kTopGroupRowColor, theme::kWhite);

    QLabel *wideNear = groupLabel(kWideNearLabel, kBracketCaption, 3630, 1530, 1185, kNearRowHeight);
    wideNear->setFont(nearRowFont);
    paint(wideNear, theme::kCanvas, theme::kWhite);
    // Hidden at build; the family style shows it in the near row of groups 8 to 10, painted in the
    // canvas colour.
    wideNear->hide();
}

void GroupLabels::showStyle(Style style)
{
    const bool families = style == Style::Families;
    for (int group = 1; group <= kGroupCount; ++group) {
        // Traced from build: Families copies the names into the near row and numbers the top row;
        // Iupac then copies the names back to the top row and renumbers the near row. Calling
        // Families twice copies numbers over numbers, and the names are gone.
        if (families)
            near(group)->setText(top(group)->text());
        else
            top(group)->setText(near(group)->text());
    }
    lblfamilia[kWideTopLabel]->setVisible(!families);
    lblfamilia[kWideNearLabel]->setVisible(families);
    for (int group = 1; group <= kGroupCount; ++group)
        (families ? top(group) : near(group))->setText(QString::number(group));
}

std::vector<const QLabel *> GroupLabels::shownLabels() const
{
    std::vector<const QLabel *> shown;
    // isHidden, unlike isVisible, reports only an explicit hide, so the result holds even before
    // the window is shown. Periods come first, then groups in index order.
    for (const QLabel *label : lblPeriodo)
        if (!label->isHidden())
            shown.push_back(label);
    for (const QLabel *label : lblfamilia)
        if (!label->isHidden())
            shown.push_back(label);
    return shown;
}

} // namespace zelmora
