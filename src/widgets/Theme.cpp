/*
 * Builds the program's fonts. One helper sets the family, the fractional point size and the
 * weight, and each public function only picks the family; windowFont and sansFont also ask for
 * full hinting.
 */
#include "widgets/Theme.h"

namespace zelmora::theme {

namespace {
// setPointSizeF keeps fractional sizes such as the default 8.25 rather than rounding them to whole
// points.
QFont font(const QString &family, double pointSize, bool bold)
{
    QFont result(family);
    result.setPointSizeF(pointSize);
    result.setBold(bold);
    return result;
}
} // namespace

QFont formFont(double pointSize, bool bold) { return font(QStringLiteral("MS Sans Serif"), pointSize, bold); }

QFont windowFont(double pointSize)
{
    QFont result = formFont(pointSize);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

QFont arialFont(double pointSize, bool bold) { return font(QStringLiteral("Arial"), pointSize, bold); }

QFont sansFont(double pointSize, bool bold)
{
    QFont result = font(QStringLiteral("Liberation Sans"), pointSize, bold);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

QFont courierFont(double pointSize) { return font(QStringLiteral("Courier New"), pointSize, false); }

} // namespace zelmora::theme
