#pragma once

#include <array>
#include <vector>

class QLabel;
class QWidget;

namespace zelmora {

// The period labels lblPeriodo(0..8) and the group labels lblfamilia(0..37) on the table canvas,
// and the two styles of the group labels. Near the cells stand lblfamilia(0..17), along the top
// edge lblfamilia(18..35); 36 and 37 span groups 8 to 10 in either row. With the families, the
// top row names them (1A .. 8A) and the near row numbers the groups; in the IUPAC style the top
// row numbers them 1 to 18.
class GroupLabels
{
public:
    // The options optCol(0..1) choose the style by their index.
    enum class Style { Families = 0, Iupac = 1 };
    static constexpr int kStyleCount = 2;

    // Built in the IUPAC style, the one selected at start-up.
    explicit GroupLabels(QWidget *table);

    // The style not in force: the captions move between the rows and the other row is
    // numbered. Showing the style in force again would lose the family names.
    void showStyle(Style style);

    // The period and group labels shown in the style in force, for the printed page.
    std::vector<const QLabel *> shownLabels() const;

private:
    static constexpr int kGroupCount = 18;
    static constexpr std::size_t kWideTopLabel = 2 * kGroupCount, kWideNearLabel = kWideTopLabel + 1;

    QLabel *near(int group) const { return lblfamilia[std::size_t(group - 1)]; }
    QLabel *top(int group) const { return lblfamilia[std::size_t(group - 1 + kGroupCount)]; }

    std::array<QLabel *, 9> lblPeriodo{};
    std::array<QLabel *, kWideNearLabel + 1> lblfamilia{};
};

} // namespace zelmora
