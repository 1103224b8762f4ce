/*
 * Draws the oxidation-number chart with QPainter from the constant table kRows, and lists its
 * texts. paintChart lays out a header row, then one row per charge whose height follows its longer
 * ion list, and finishes with the grid and the product name. Each ion goes through drawIons and
 * drawIon, which turn "^{…}" and "_{…}" into smaller raised and lowered text. chartImage runs
 * paintChart into an image, and chartTexts walks the same tables in the same order, so the drawing
 * and the texts share one source.
 */
#include "windows/NoxChart.h"

#include "widgets/Theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

namespace zelmora::nox {

const ChartLook kDisplayLook{{455, 451}, QColor(0x25, 0x35, 0x45), QColor(0x3A, 0x4A, 0x5A),
                             QColor(0x77, 0x88, 0x99), QColor(0xF4, 0xF6, 0xF8), QColor(0x8E, 0x9A, 0xA6)};
const ChartLook kCopyLook{{455, 450}, QColor(0xFF, 0xFF, 0xFF), QColor(0xF2, 0xF2, 0xF2),
                          QColor(0x77, 0x77, 0x77), QColor(0x1A, 0x1A, 0x1A), QColor(0x8C, 0x8C, 0x8C)};

namespace {

// An ion as written: "^{…}" is raised (the charge), "_{…}" lowered (atoms in the ion).
struct ChargeRow {
    // Drawn large and bold, centred in the left column.
    const char *charge;
    // Ions with one stable charge, for the middle column, one per line; the list may be empty, as
    // it is for +4.
    std::vector<const char *> fixed;
    // Ions with more than one stable charge, for the right column, one per line.
    std::vector<const char *> variable;
};

// An oxidation number is written sign first; the ion's charge, number first.
const std::array<ChargeRow, 4> kRows{{
    {"+1",
     {"Li^{+} lítio", "Na^{+} sódio", "K^{+} potássio", "Cs^{+} césio", "Ag^{+} prata"},
     {"Cu^{+} cobre I", "Hg_{2}^{2+} mercúrio I", "Au^{+} ouro I"}},
    {"+2",
     {"Mg^{2+} magnésio", "Ca^{2+} cálcio", "Sr^{2+} estrôncio", "Ba^{2+} bário", "Ra^{2+} rádio", "Zn^{2+} zinco",
      "Cd^{2+} cádmio"},
     {"Cu^{2+} cobre II", "Hg^{2+} mercúrio II", "Fe^{2+} ferro II", "Co^{2+} cobalto II", "Ni^{2+} níquel II",
      "Sn^{2+} estanho II", "Pb^{2+} chumbo II", "Pt^{2+} platina II"}},
    {"+3", {"Al^{3+} alumínio"}, {"Au^{3+} ouro III", "Fe^{3+} ferro III", "Co^{3+} cobalto III", "Ni^{3+} níquel III"}},
    {"+4", {}, {"Sn^{4+} estanho IV", "Pb^{4+} chumbo IV", "Pt^{4+} platina IV"}},
}};

const char *const kHeadings[3] = {"Nox", "Um íon estável\n(nox fixo)", "Mais de um íon estável\n(nox variável)"};

// Logical pixels.
constexpr qreal kMargin = 6;
// The columns are, left to right, charge, fixed and variable, 443 pixels in all. With the 6-pixel
// margin, the grid's right edge is at x = 449.
constexpr qreal kColumnWidths[3] = {50, 180, 213};
constexpr qreal kHeaderHeight = 40;
constexpr qreal kLineHeight = 17;
constexpr qreal kRowPadding = 5;
constexpr int kTextPixels = 13, kScriptPixels = 9, kHeaderPixels = 12, kChargePixels = 15, kNamePixels = 10;

// Starts from the theme's Arial and then sets a pixel size, which replaces the point size. The
// type is then measured in the same logical pixels as the rest of the layout.
QFont pixelFont(int pixels, bool bold = false)
{
    QFont font = theme::arialFont(9, bold);
    font.setPixelSize(pixels);
    return font;
}

// Draws one ion at the baseline starting at x.
void drawIon(QPainter &painter, QPointF at, const QString &ion)
{
    const QFont normal = pixelFont(kTextPixels);
    const QFont script = pixelFont(kScriptPixels);
    // The raise and the drop are fixed fractions of the normal font's ascent and descent, and they
    // are measured once per ion.
    const qreal raise = QFontMetricsF(normal).ascent() * 0.42;
    const qreal lower = QFontMetricsF(normal).descent() * 0.9;

    qreal x = at.x();
    // A charge right after a lowered count stands above it, as in Hg₂²⁺.
    qreal loweredLeft = -1, loweredWidth = 0;
    qsizetype i = 0;
    while (i < ion.size()) {
        const QChar mark = ion[i];
        // A mark counts as script only when "{" follows it at once. A lone "^", or a "^{" with no
        // closing "}" (indexOf gives -1 and fails end > i), falls through and is drawn as plain
        // text.
        const bool scripted = (mark == u'^' || mark == u'_') && i + 1 < ion.size() && ion[i + 1] == u'{';
        qsizetype end = scripted ? ion.indexOf(u'}', i) : -1;
        if (scripted && end > i) {
            // The text between the braces, without the mark, "{" or "}".
            const QString text = ion.mid(i + 2, end - i - 2);
            const qreal width = QFontMetricsF(script).horizontalAdvance(text);
            painter.setFont(script);
            // loweredLeft is the x where the previous lowered text began, or -1 when the previous
            // piece was not lowered. In "Hg_{2}^{2+}" the "2+" therefore starts where the "2" did,
            // and x moves on by the wider of the two.
            if (mark == u'^' && loweredLeft >= 0) {
                painter.drawText(QPointF(loweredLeft, at.y() - raise), text);
                x = loweredLeft + std::max(width, loweredWidth);
                loweredLeft = -1;
            } else {
                painter.drawText(QPointF(x, at.y() + (mark == u'^' ? -raise : lower)), text);
                // Only a lowered piece can carry a charge above it. A raised piece clears
                // loweredLeft, so a second "^{…}" goes to its right.
                loweredLeft = mark == u'_' ? x : -1;
                loweredWidth = width;
                x += width;
            }
            // Resumes just after the closing brace.
            i = end + 1;
            continue;
        }
        // Plain text breaks any lowered-then-raised pairing.
        loweredLeft = -1;
        end = i;
        // A plain run stops at the next mark, so "Ca^{2+} cálcio" is drawn as "Ca", then a raised
        // "2+", then " cálcio".
        while (end < ion.size() && ion[end] != u'^' && ion[end] != u'_')
            ++end;
        if (end == i)
            ++end; // a lone mark is drawn as it is
        const QString text = ion.mid(i, end - i);
        painter.setFont(normal);
        painter.drawText(QPointF(x, at.y()), text);
        x += QFontMetricsF(normal).horizontalAdvance(text);
        i = end;
    }
}

void drawIons(QPainter &painter, const QRectF &cell, const std::vector<const char *> &ions)
{
    // Every line uses the same ascent, so the baselines are 17 pixels apart, starting 5 pixels of
    // padding below the row's top. Ions start 8 pixels inside the cell.
    const qreal ascent = QFontMetricsF(pixelFont(kTextPixels)).ascent();
    qreal top = cell.top() + kRowPadding;
    for (const char *ion : ions) {
        // Centred in its line, the raised charge included.
        const qreal baseline = top + (kLineHeight + ascent) / 2;
        drawIon(painter, QPointF(cell.left() + 8, baseline), QString::fromUtf8(ion));
        top += kLineHeight;
    }
}

// A row is as tall as its longer ion list. For example, +2 has 7 fixed and 8 variable ions, so it
// takes 8 lines.
std::size_t lineCount(const ChargeRow &row) { return std::max(row.fixed.size(), row.variable.size()); }

} // namespace

void paintChart(QPainter &painter, const ChartLook &look)
{
    // save and restore hand the painter back to the caller as it was, whatever pens, fonts and
    // hints are set here.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The background covers the whole of look.size, which also sets every pixel of the fresh image
    // that chartImage paints into.
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(look.size)), look.back);

    const qreal left = kMargin;
    const qreal width = kColumnWidths[0] + kColumnWidths[1] + kColumnWidths[2];
    // Left edges of the three columns: x = 6, 56 and 236.
    const qreal columnLefts[3] = {left, left + kColumnWidths[0], left + kColumnWidths[0] + kColumnWidths[1]};
    qreal top = kMargin;

    const QRectF header(left, top, width, kHeaderHeight);
    painter.fillRect(header, look.header);
    painter.setPen(look.text);
    painter.setFont(pixelFont(kHeaderPixels, true));
    for (int c = 0; c < 3; ++c)
        painter.drawText(QRectF(columnLefts[c], top, kColumnWidths[c], kHeaderHeight), Qt::AlignCenter,
                         QString::fromUtf8(kHeadings[c]));
    top += kHeaderHeight;

    // Horizontal grid lines: the header's top and bottom, then each row's bottom as it is laid
    // out.
    std::vector<qreal> rowLines{kMargin, top};
    for (const ChargeRow &row : kRows) {
        // Worked through, rows of 5, 8, 4 and 3 lines are 95, 146, 78 and 61 pixels tall, so the
        // grid ends at 6 + 40 + 380 = 426.
        const qreal height = qreal(lineCount(row)) * kLineHeight + 2 * kRowPadding;
        painter.setPen(look.text);
        painter.setFont(pixelFont(kChargePixels, true));
        painter.drawText(QRectF(columnLefts[0], top, kColumnWidths[0], height), Qt::AlignCenter,
                         QString::fromUtf8(row.charge));
        drawIons(painter, QRectF(columnLefts[1], top, kColumnWidths[1], height), row.fixed);
        drawIons(painter, QRectF(columnLefts[2], top, kColumnWidths[2], height), row.variable);
        top += height;
        rowLines.push_back(top);
    }

    // Grid lines on whole pixels, a pixel wide at 1x.
    QPen gridPen(look.grid);
    gridPen.setWidthF(1);
    painter.setPen(gridPen);
    // Antialiasing is turned off for the grid lines only and turned back on for the product name.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal bottom = rowLines.back();
    for (qreal y : rowLines)
        painter.drawLine(QPointF(left, y), QPointF(left + width, y));
    // Each vertical line runs from the header's top to the last row's bottom.
    for (qreal x : {columnLefts[0], columnLefts[1], columnLefts[2], left + width})
        painter.drawLine(QPointF(x, kMargin), QPointF(x, bottom));
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(look.productName);
    painter.setFont(pixelFont(kNamePixels));
    // Right-aligned with the grid's edge, in a 16-pixel strip from y = 428 to 444, which fits
    // inside the heights of both looks.
    painter.drawText(QRectF(left, bottom + 2, width, 16), Qt::AlignRight | Qt::AlignTop, theme::kProductName);
    painter.restore();
}

QStringList chartTexts()
{
    QStringList texts;
    // Headings first, then for each row its charge, fixed ions and variable ions, in the same
    // order as they are drawn.
    for (const char *heading : kHeadings)
        texts << QString::fromUtf8(heading);
    for (const ChargeRow &row : kRows) {
        texts << QString::fromUtf8(row.charge);
        for (const std::vector<const char *> *ions : {&row.fixed, &row.variable})
            for (const char *ion : *ions)
                texts << QString::fromUtf8(ion);
    }
    return texts;
}

QImage chartImage(const ChartLook &look, qreal devicePixelRatio)
{
    // The pixel size is the logical size times the ratio, with QSize rounding; for example, 455 ×
    // 450 at 2.0 gives 910 × 900. Because the ratio is set on the image, paintChart still works in
    // 455 × 450 logical pixels.
    QImage image(look.size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    paintChart(painter, look);
    return image;
}

} // namespace zelmora::nox
