#include "mainwindow/printing/TableHandout.h"

#include "elementdata/PhysicalState.h"
#include "elementdata/SchemeLegends.h"
#include "elementdata/ValueGradients.h"
#include "mainwindow/schemes/GradientBar.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/schemes/SchemeTable.h"
#include "mainwindow/TableGrid.h"
#include "widgets/CaptionLayout.h"
#include "widgets/Palette.h"
#include "widgets/PrintedPage.h"
#include "widgets/Theme.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace zelmora::handout {

using ElementData::ColorValue;

namespace {

// Type on the page, in points, before a small page shrinks it.
constexpr qreal kTitlePoints = 18;
constexpr qreal kLegendPoints = 10;
constexpr qreal kFootPoints = 8;
constexpr qreal kFontStep = 0.85;
constexpr qreal kSmallestFontScale = 0.3;

// Lengths on the page, in millimetres.
constexpr qreal kGap = 4;         // between title, table, legend and foot
constexpr qreal kColumnGap = 6;   // between the legend's columns
constexpr qreal kSwatchGap = 2;   // between a swatch and its caption
constexpr qreal kOutlineWidth = 0.2;
constexpr qreal kHatchWidth = 0.15;

// A swatch is a little taller than the legend's type, a row taller still, a ramp five swatches wide.
constexpr qreal kSwatchPerLine = 1.2;
constexpr qreal kRowPerSwatch = 1.35;
constexpr qreal kRampPerSwatch = 5;
// A gradient's bar with its numbers under it: two rows deep, this many millimetres long.
constexpr int kGradientRows = 2;
constexpr qreal kGradientLength = 90;
// The bar's own lengths are screen pixels of this resolution, its type this many of them high.
constexpr qreal kBarDpi = 96;
constexpr int kBarTypePixels = 13;

// Around the cells and captions, in the table's pixels.
constexpr qreal kTablePadding = 2;
// Type is made smaller while the table would take less than this share of the body's width
// or height: the page is the table's.
constexpr qreal kTableShare = 0.6;

const QColor kInk = Qt::black;
const QColor kPaper = Qt::white;
const QColor kOutline(0x70, 0x70, 0x70);
const QColor kHatchInk(0x80, 0x80, 0x80); // light enough for the black type over it
const QColor kFootInk(0x55, 0x55, 0x55);

const QString kOthers = QStringLiteral("Demais elementos");

enum class Hatch { None, Rising, Falling, Horizontal, Vertical, Grid, Cross, Dots };
struct Pattern {
    int grey;
    Hatch hatch;
};
// The first ones lie furthest apart, for the schemes of few classes; the first of all, paper
// white, is kept for the cells of no class.
constexpr Pattern kPatterns[] = {
    {255, Hatch::None},       {200, Hatch::None},     {255, Hatch::Rising},  {255, Hatch::Dots},
    {255, Hatch::Horizontal}, {155, Hatch::None},     {255, Hatch::Falling}, {255, Hatch::Vertical},
    {255, Hatch::Cross},      {255, Hatch::Grid},     {205, Hatch::Rising},  {205, Hatch::Dots},
    {205, Hatch::Horizontal}, {205, Hatch::Falling},  {205, Hatch::Vertical}, {205, Hatch::Cross},
    {205, Hatch::Grid},
};
constexpr int kNoClassPattern = 0;
// On a grey ramp "Sem dados" wears lines, which no grey of the ramp has.
constexpr int kNoValuePattern = 2;

QColor greyOf(ColorValue color) { return zelmora::greyOf(toQColor(color)); }

// How many device pixels one unit of the painter's coordinates is.
qreal deviceScale(const QPainter &painter)
{
    const QTransform t = painter.deviceTransform();
    return std::hypot(t.m11(), t.m12());
}

QFont pageFont(qreal points, bool bold = false)
{
    QFont font = theme::sansFont(points, bold);
    font.setHintingPreference(QFont::PreferNoHinting); // shapes as drawn at any resolution
    return font;
}

// Lines of a hatch, cut to the rectangle by hand: not every device clips.
void hatchLines(QPainter &painter, const QRectF &r, Hatch hatch, qreal step)
{
    const qreal l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    const auto across = [&] {
        for (qreal y = t + step / 2; y < b; y += step)
            painter.drawLine(QPointF(l, y), QPointF(rt, y));
    };
    const auto down = [&] {
        for (qreal x = l + step / 2; x < rt; x += step)
            painter.drawLine(QPointF(x, t), QPointF(x, b));
    };
    // Diagonals a step apart measured square to them.
    const qreal diagonalStep = step * std::sqrt(2.0);
    const auto rising = [&] { // x + y = c
        for (qreal c = l + t + diagonalStep / 2; c < rt + b; c += diagonalStep) {
            const qreal x0 = std::max(l, c - b), x1 = std::min(rt, c - t);
            painter.drawLine(QPointF(x0, c - x0), QPointF(x1, c - x1));
        }
    };
    const auto falling = [&] { // y - x = k, on both sides of the line through the top left corner
        const qreal first = t - l + diagonalStep / 2;
        const qreal lowest = std::ceil((t - rt - first) / diagonalStep);
        for (qreal k = first + lowest * diagonalStep; k < b - l; k += diagonalStep) {
            const qreal x0 = std::max(l, t - k), x1 = std::min(rt, b - k);
            if (x1 > x0)
                painter.drawLine(QPointF(x0, x0 + k), QPointF(x1, x1 + k));
        }
    };
    switch (hatch) {
    case Hatch::Horizontal:
        across();
        break;
    case Hatch::Vertical:
        down();
        break;
    case Hatch::Grid:
        across();
        down();
        break;
    case Hatch::Rising:
        rising();
        break;
    case Hatch::Falling:
        falling();
        break;
    case Hatch::Cross:
        rising();
        falling();
        break;
    case Hatch::None:
    case Hatch::Dots:
        break;
    }
}

} // namespace

TableCaption captionOf(const QLabel &label)
{
    TableCaption caption;
    caption.rect = label.geometry();
    caption.text = label.text();
    caption.font = QFont(label.font(), &label);
    caption.alignment = label.alignment();
    if (label.autoFillBackground())
        caption.back = toColorValue(label.palette().color(label.backgroundRole()));
    caption.textColor = toColorValue(label.palette().color(label.foregroundRole()));
    return caption;
}

Content makeContent(const PeriodicTable &table, const SchemeRow &scheme, std::vector<TableCaption> captions,
                    double kelvin)
{
    Content content;
    content.table = &table;
    content.title = schemeName(scheme);
    if (scheme.source == ColorSource::StateAtTemperature)
        content.title += QStringLiteral(": %1 (%2)").arg(kelvinText(kelvin),
                                                         celsiusText(kelvin - ElementData::kKelvinAtZeroCelsius));
    content.captions = std::move(captions);
    content.footLine = printFootLine();
    content.cellClass.fill(-1);
    if (scheme.source == ColorSource::AtomicNumberRamp) {
        content.numberRamp = true;
        return content;
    }
    if (scheme.source == ColorSource::ValueGradient)
        content.gradient = scheme.property;

    // Classes keyed by their place: the family first, or the legend's row order; the others last.
    constexpr int kOthersPlace = INT_MAX;
    const bool family = isFamilyScheme(scheme);
    const std::span<const ElementData::LegendEntry> rows =
        scheme.legend ? ElementData::LegendEntries(*scheme.legend) : std::span<const ElementData::LegendEntry>{};
    constexpr int kNoPlace = -1; // a gradient's colour: no class
    std::map<int, CellClass> byPlace;
    std::array<int, ElementData::kElementCount> placeOfCell{};
    for (int i = 0; i < PeriodicTable::kCellCount; ++i) {
        const ColorValue color = table.cellBackColor(i);
        int place = content.gradient ? kNoPlace : kOthersPlace;
        QString caption = kOthers;
        if (family) {
            if (color != ElementData::NotInClassColor) {
                place = 0;
                caption = schemeName(scheme);
            }
        } else if (scheme.legend) {
            if (const auto entry = ElementData::LegendEntryForCell(*scheme.legend, color)) {
                const auto row = std::find_if(rows.begin(), rows.end(), [&](const ElementData::LegendEntry &r) {
                    return r.swatch == entry->swatch;
                });
                place = int(row - rows.begin());
                caption = QString::fromUtf8(entry->caption);
            }
        }
        if (place != kNoPlace)
            byPlace.try_emplace(place, CellClass{caption, color, 0});
        placeOfCell[std::size_t(i)] = place;
    }

    std::map<int, int> indexOfPlace{{kNoPlace, -1}};
    const int hatchedPatterns = patternCount() - 1;
    for (auto &[place, cellClass] : byPlace) {
        const int index = int(content.classes.size());
        cellClass.pattern = content.gradient           ? kNoValuePattern
                            : place == kOthersPlace ? kNoClassPattern
                                                    : 1 + index % hatchedPatterns;
        indexOfPlace[place] = index;
        content.classes.push_back(cellClass);
    }
    for (int i = 0; i < PeriodicTable::kCellCount; ++i)
        content.cellClass[std::size_t(i)] = indexOfPlace[placeOfCell[std::size_t(i)]];
    return content;
}

int patternCount() { return int(std::size(kPatterns)); }

void paintPattern(QPainter &painter, const QRectF &rect, int pattern, qreal spacing)
{
    const Pattern &p = kPatterns[std::size_t(std::clamp(pattern, 0, patternCount() - 1))];
    painter.fillRect(rect, QColor(p.grey, p.grey, p.grey));
    if (p.hatch == Hatch::None)
        return;
    const qreal scale = deviceScale(painter);
    if (scale <= 0)
        return;
    const qreal step = spacing / scale;
    const qreal hatchWidth = spacing * (kHatchWidth / kHatchSpacing) / scale;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (p.hatch == Hatch::Dots) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kHatchInk);
        const qreal radius = hatchWidth * 1.4;
        for (qreal y = rect.top() + step / 2; y + radius < rect.bottom(); y += step)
            for (qreal x = rect.left() + step / 2; x + radius < rect.right(); x += step)
                painter.drawEllipse(QPointF(x, y), radius, radius);
    } else {
        QPen pen(kHatchInk, hatchWidth);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        hatchLines(painter, rect, p.hatch, step);
    }
    painter.restore();
}

// --- The page --------------------------------------------------------------------------------

struct Page::Row {
    enum class Kind { Heading, Class, Ramp, Gradient, Line };
    Row(Kind kind, const QString &text, const QColor &textColor = kInk, int classIndex = -1)
        : kind(kind)
        , text(text)
        , textColor(textColor)
        , classIndex(classIndex)
        , rows(kind == Kind::Gradient ? kGradientRows : 1)
    {
    }

    Kind kind;
    QString text;
    QColor textColor;
    int classIndex;
    int rows; // how deep it is
    QRectF swatch; // placed by placeLegend, in device pixels
    QRectF caption;
};

struct Page::Fonts {
    QFont title, legend, heading, foot;
};

std::vector<Page::Row> Page::legendRows() const
{
    using Kind = Row::Kind;
    std::vector<Row> rows;
    rows.emplace_back(Kind::Heading, QStringLiteral("Legenda"));
    if (m_content.numberRamp)
        rows.emplace_back(Kind::Ramp, QStringLiteral("do 1 ao 118"));
    if (m_content.gradient) {
        const ElementData::GradientScale &scale = ElementData::GradientOf(*m_content.gradient);
        rows.emplace_back(Kind::Gradient, QString());
        const QString unit = unitText(scale);
        rows.emplace_back(Kind::Line, unit.isEmpty() ? scaleName(scale) : scaleName(scale) + QStringLiteral(", ") + unit);
    }
    for (std::size_t k = 0; k < m_content.classes.size(); ++k)
        rows.emplace_back(Kind::Class, m_content.classes[k].caption, kInk, int(k));
    // In black and white the text colours of the states are all but black: no legend for them.
    if (m_ink == Ink::Colour) {
        rows.emplace_back(Kind::Heading, QString::fromUtf8(grid::kStateLegendHeading));
        for (const grid::StateLegendLine &line : grid::kStateLegendLines)
            rows.emplace_back(Kind::Line, QString::fromUtf8(line.text), toQColor(line.color));
    }
    return rows;
}

Page::Page(const Content &content, Ink ink, const QRectF &area, const QPaintDevice &device)
    : m_content(content)
    , m_ink(ink)
    , m_device(device)
    , m_millimetre(device.logicalDpiX() / 25.4)
{
    if (!content.table)
        return;
    for (int i = 0; i < PeriodicTable::kCellCount; ++i)
        m_source |= QRectF(content.table->cellRect(i));
    for (const TableCaption &caption : content.captions)
        m_source |= QRectF(caption.rect);
    m_source.adjust(-kTablePadding, -kTablePadding, kTablePadding, kTablePadding);
    m_rows = legendRows();

    // Smaller type until the table has the room it needs; at the smallest, whatever fits.
    for (m_fontScale = 1;; m_fontScale *= kFontStep) {
        const bool smallest = m_fontScale * kFontStep < kSmallestFontScale;
        const Fonts fonts{pageFont(kTitlePoints * m_fontScale, true), pageFont(kLegendPoints * m_fontScale),
                          pageFont(kLegendPoints * m_fontScale, true), pageFont(kFootPoints * m_fontScale)};
        if (layOut(fonts, area) || smallest)
            break;
    }
}

Page::~Page() = default;

// Title at the top, foot at the bottom, and between them the table with its legend under it or
// beside it, whichever leaves the table larger. False when the table would be left too small.
bool Page::layOut(const Fonts &fonts, const QRectF &area)
{
    const bool lastTry = m_fontScale * kFontStep < kSmallestFontScale;
    m_title = m_table = m_legend = m_foot = QRectF();
    const QFontMetricsF titleMetrics(fonts.title, &m_device);
    const QFontMetricsF footMetrics(fonts.foot, &m_device);
    if (titleMetrics.horizontalAdvance(m_content.title) > area.width()
        || footMetrics.horizontalAdvance(m_content.footLine) > area.width())
        return false;
    const qreal gap = kGap * m_millimetre * m_fontScale;
    m_title = QRectF(area.left(), area.top(), area.width(), titleMetrics.height());
    m_foot = QRectF(area.left(), area.bottom() - footMetrics.height(), area.width(), footMetrics.height());
    const QRectF body(area.left(), m_title.bottom() + gap, area.width(), m_foot.top() - gap - m_title.bottom() - gap);
    if (body.height() <= 0)
        return false;

    const int mostItems = int(m_rows.size());
    Arrangement arrangement = Arrangement::Under;
    int fit = 0;
    qreal scale = 0;
    QSizeF legendSize;
    // Under the table: the fewest rows that fit across.
    for (int rows = 1; rows <= mostItems; ++rows) {
        const QSizeF size = placeLegend(fonts, Arrangement::Under, rows, QPointF());
        if (size.width() > body.width())
            continue;
        const qreal tableHeight = body.height() - size.height() - gap;
        if (tableHeight > 0) {
            scale = std::min(body.width() / m_source.width(), tableHeight / m_source.height());
            fit = rows;
            legendSize = size;
        }
        break;
    }
    // Beside it: the fewest columns that fit down.
    for (int columns = 1; columns <= mostItems; ++columns) {
        const QSizeF size = placeLegend(fonts, Arrangement::Beside, columns, QPointF());
        if (size.height() > body.height())
            continue;
        const qreal tableWidth = body.width() - size.width() - gap;
        const qreal besideScale =
            tableWidth > 0 ? std::min(tableWidth / m_source.width(), body.height() / m_source.height()) : 0;
        if (besideScale > scale) {
            arrangement = Arrangement::Beside;
            fit = columns;
            scale = besideScale;
            legendSize = size;
        }
        break;
    }
    if (scale <= 0)
        return false;
    const QSizeF tableSize = m_source.size() * scale;
    if (!lastTry && tableSize.width() < kTableShare * body.width() && tableSize.height() < kTableShare * body.height())
        return false;

    // The table and legend together, centred in the body.
    if (arrangement == Arrangement::Under) {
        const qreal top = body.top() + (body.height() - tableSize.height() - gap - legendSize.height()) / 2;
        m_table = QRectF(QPointF(body.center().x() - tableSize.width() / 2, top), tableSize);
        m_legend = QRectF(QPointF(body.center().x() - legendSize.width() / 2, m_table.bottom() + gap), legendSize);
    } else {
        const qreal left = body.center().x() - (tableSize.width() + gap + legendSize.width()) / 2;
        m_table = QRectF(QPointF(left, body.center().y() - tableSize.height() / 2), tableSize);
        m_legend = QRectF(QPointF(m_table.right() + gap, body.center().y() - legendSize.height() / 2), legendSize);
    }
    placeLegend(fonts, arrangement, fit, m_legend.topLeft());
    return true;
}

// Places the legend from `origin` and gives its size. Each heading opens a section and stands
// above its rows, which fill columns top to bottom. Under the table the sections stand side by
// side, `fit` rows deep; beside it they stand one above the other, each `fit` columns wide.
QSizeF Page::placeLegend(const Fonts &fonts, Arrangement arrangement, int fit, QPointF origin)
{
    const QFontMetricsF metrics(fonts.legend, &m_device);
    const QFontMetricsF headingMetrics(fonts.heading, &m_device);
    const qreal swatch = metrics.height() * kSwatchPerLine;
    const qreal rowHeight = swatch * kRowPerSwatch;
    const qreal swatchGap = kSwatchGap * m_millimetre * m_fontScale;
    const qreal columnGap = kColumnGap * m_millimetre * m_fontScale;

    // Sections: a heading and the rows after it.
    std::vector<std::pair<std::size_t, std::size_t>> sections; // first row, end
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (i == 0 || m_rows[i].kind == Row::Kind::Heading)
            sections.emplace_back(i, i + 1);
        else
            sections.back().second = i + 1;

    const auto placeRow = [&](Row &row, QPointF at) {
        row.swatch = QRectF();
        qreal textLeft = at.x();
        if (row.kind == Row::Kind::Gradient) {
            row.swatch = QRectF(at, QSizeF(kGradientLength * m_millimetre * m_fontScale, row.rows * rowHeight));
            row.caption = QRectF(row.swatch.topRight(), QSizeF(0, row.swatch.height()));
            return row.swatch.width();
        }
        if (row.kind == Row::Kind::Class || row.kind == Row::Kind::Ramp) {
            const qreal swatchWidth = row.kind == Row::Kind::Ramp ? swatch * kRampPerSwatch : swatch;
            row.swatch = QRectF(at.x(), at.y() + (rowHeight - swatch) / 2, swatchWidth, swatch);
            textLeft = row.swatch.right() + swatchGap;
        }
        const qreal textWidth = (row.kind == Row::Kind::Heading ? headingMetrics : metrics).horizontalAdvance(row.text);
        row.caption = QRectF(textLeft, at.y(), std::ceil(textWidth) + 1, rowHeight);
        return row.caption.right() - at.x();
    };

    QSizeF size;
    QPointF sectionAt = origin;
    for (const auto &[first, end] : sections) {
        const bool headed = m_rows[first].kind == Row::Kind::Heading;
        const std::size_t itemsFrom = headed ? first + 1 : first;
        // Rows deep: a gradient's bar takes more than one.
        int rowsNeeded = 0, deepest = 1;
        for (std::size_t k = itemsFrom; k < end; ++k) {
            rowsNeeded += m_rows[k].rows;
            deepest = std::max(deepest, m_rows[k].rows);
        }
        const int deep = std::max(deepest, arrangement == Arrangement::Under ? fit : (rowsNeeded + fit - 1) / std::max(1, fit));
        const QPointF itemsAt = sectionAt + QPointF(0, headed ? rowHeight : 0);
        qreal sectionWidth = headed ? placeRow(m_rows[first], sectionAt) : 0;
        qreal columnLeft = 0;
        qreal columnWidth = 0;
        int slot = 0, usedDeep = 0;
        for (std::size_t k = itemsFrom; k < end; ++k) {
            Row &row = m_rows[k];
            if (slot > 0 && slot + row.rows > deep) {
                columnLeft += columnWidth + columnGap;
                columnWidth = 0;
                slot = 0;
            }
            const QPointF at = itemsAt + QPointF(columnLeft, slot * rowHeight);
            columnWidth = std::max(columnWidth, placeRow(row, at));
            sectionWidth = std::max(sectionWidth, columnLeft + columnWidth);
            slot += row.rows;
            usedDeep = std::max(usedDeep, slot);
        }
        const qreal sectionHeight = (headed ? rowHeight : 0) + usedDeep * rowHeight;
        if (arrangement == Arrangement::Under) {
            size = QSizeF(sectionAt.x() - origin.x() + sectionWidth, std::max(size.height(), sectionHeight));
            sectionAt.rx() += sectionWidth + columnGap * 2;
        } else {
            size = QSizeF(std::max(size.width(), sectionWidth), sectionAt.y() - origin.y() + sectionHeight);
            sectionAt.ry() += sectionHeight + rowHeight / 2;
        }
    }
    return size;
}

QRectF Page::tableToPage(const QRectF &inTable) const
{
    if (m_table.isEmpty())
        return {};
    const qreal scale = m_table.width() / m_source.width();
    return QRectF(m_table.topLeft() + (inTable.topLeft() - m_source.topLeft()) * scale, inTable.size() * scale);
}

QRectF Page::cellRect(int index) const
{
    return m_content.table ? tableToPage(QRectF(m_content.table->cellRect(index))) : QRectF();
}

QRectF Page::swatchRect(int classIndex) const
{
    for (const Row &row : m_rows)
        if (row.kind == Row::Kind::Class && row.classIndex == classIndex)
            return row.swatch;
    return {};
}

QRectF Page::rampRect() const
{
    for (const Row &row : m_rows)
        if (row.kind == Row::Kind::Ramp || row.kind == Row::Kind::Gradient)
            return row.swatch;
    return {};
}

void Page::paint(QPainter &painter) const
{
    if (m_table.isEmpty())
        return;
    painter.save();
    const Fonts fonts{pageFont(kTitlePoints * m_fontScale, true), pageFont(kLegendPoints * m_fontScale),
                      pageFont(kLegendPoints * m_fontScale, true), pageFont(kFootPoints * m_fontScale)};
    painter.setPen(kInk);
    painter.setFont(fonts.title);
    painter.drawText(m_title, Qt::AlignCenter, m_content.title);
    paintTable(painter);
    painter.setFont(fonts.legend);
    paintLegend(painter);
    painter.setPen(kFootInk);
    painter.setFont(fonts.foot);
    painter.drawText(m_foot, Qt::AlignCenter, m_content.footLine);
    painter.restore();
}

// The cells by the table's own routine, the captions on the table drawn as on paper.
void Page::paintTable(QPainter &painter) const
{
    PeriodicTable::PictureOptions options;
    options.layers = PeriodicTable::Layer::Cells;
    options.source = m_source;
    options.markSelectedCell = false;
    options.fillCell = [this](QPainter &p, const QRectF &cell, int index) {
        const int k = m_content.cellClass[std::size_t(index)];
        const int pattern = k >= 0 ? m_content.classes[std::size_t(k)].pattern : -1;
        paintCellFill(p, cell, m_content.table->cellBackColor(index), pattern);
    };
    if (m_ink == Ink::BlackAndWhite)
        options.captionColor = kInk;
    m_content.table->paint(painter, m_table, options);
    paintCaptions(painter);
}

// A caption in a box of its own keeps its colours (greys in black and white); one on the
// canvas is printed in ink on the paper.
void Page::paintCaptions(QPainter &painter) const
{
    painter.save();
    const qreal scale = m_table.width() / m_source.width();
    painter.translate(m_table.topLeft());
    painter.scale(scale, scale);
    painter.translate(-m_source.topLeft());
    for (const TableCaption &caption : m_content.captions) {
        QColor text = kInk;
        if (caption.back && *caption.back != theme::kCanvas) {
            const QColor back = m_ink == Ink::Colour ? toQColor(*caption.back) : greyOf(*caption.back);
            painter.fillRect(caption.rect, back);
            text = m_ink == Ink::Colour ? toQColor(caption.textColor) : qGray(back.rgb()) < 128 ? kPaper : kInk;
        } else if (caption.back) {
            painter.fillRect(caption.rect, kPaper); // it covers what stands under it, on paper too
        }
        painter.setPen(text);
        CaptionLayout(caption.text, caption.font).draw(painter, caption.rect, caption.alignment);
    }
    painter.restore();
}

void Page::paintCellFill(QPainter &painter, const QRectF &rect, ColorValue color, int pattern) const
{
    if (m_ink == Ink::Colour)
        painter.fillRect(rect, toQColor(color));
    else if (pattern < 0)
        painter.fillRect(rect, greyOf(color));
    else
        paintPattern(painter, rect, pattern, kHatchSpacing * m_millimetre);
    outline(painter, rect);
}

// A thin grey edge just inside the rectangle: pale cells do not melt into the paper.
void Page::outline(QPainter &painter, const QRectF &rect) const
{
    const qreal scale = deviceScale(painter);
    if (scale <= 0)
        return;
    const qreal width = kOutlineWidth * m_millimetre / scale;
    painter.save();
    painter.setPen(QPen(kOutline, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter.restore();
}

// The legend panel's bar and numbers, at the size of the page's type: its lengths are screen
// pixels, so its type is given in them too, not in points the device would size again.
void Page::paintGradient(QPainter &painter, const QRectF &rect) const
{
    const qreal scale = m_millimetre * 25.4 / kBarDpi * m_fontScale;
    if (!m_content.gradient || !(scale > 0))
        return;
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(scale, scale);
    QFont font = pageFont(kLegendPoints);
    font.setPixelSize(kBarTypePixels);
    painter.setFont(font);
    paintGradientBar(painter, QRectF(QPointF(), rect.size() / scale), ElementData::GradientOf(*m_content.gradient),
                     std::nullopt, kInk, m_ink == Ink::Colour ? BarInk::Colour : BarInk::Grey);
    painter.restore();
}

void Page::paintLegend(QPainter &painter) const
{
    const QFont font = painter.font();
    QFont heading = font;
    heading.setBold(true);
    for (const Row &row : m_rows) {
        switch (row.kind) {
        case Row::Kind::Class: {
            const CellClass &cellClass = m_content.classes[std::size_t(row.classIndex)];
            paintCellFill(painter, row.swatch, cellClass.color, cellClass.pattern);
            break;
        }
        case Row::Kind::Ramp: {
            const ColorValue first = m_content.table->cellBackColor(0);
            const ColorValue last = m_content.table->cellBackColor(PeriodicTable::kCellCount - 1);
            QLinearGradient ramp(row.swatch.topLeft(), row.swatch.topRight());
            ramp.setColorAt(0, m_ink == Ink::Colour ? toQColor(first) : greyOf(first));
            ramp.setColorAt(1, m_ink == Ink::Colour ? toQColor(last) : greyOf(last));
            painter.fillRect(row.swatch, ramp);
            outline(painter, row.swatch);
            break;
        }
        case Row::Kind::Gradient:
            paintGradient(painter, row.swatch);
            continue;
        case Row::Kind::Heading:
        case Row::Kind::Line:
            break;
        }
        painter.setFont(row.kind == Row::Kind::Heading ? heading : font);
        painter.setPen(m_ink == Ink::Colour ? row.textColor : kInk);
        painter.drawText(row.caption, Qt::AlignLeft | Qt::AlignVCenter, row.text);
    }
    painter.setFont(font);
}

} // namespace zelmora::handout
