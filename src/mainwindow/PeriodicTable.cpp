#include "mainwindow/PeriodicTable.h"

#include "mainwindow/PeriodicTableAccessible.h"
#include "mainwindow/TableGrid.h"
#include "widgets/CaptionLayout.h"
#include "widgets/Palette.h"
#include "widgets/Twips.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace zelmora {

namespace {

// Numbered and symbol-only captions, each in normal and bold type: the symbol toggle and the
// moving selection find their layout ready.
constexpr std::size_t kKeptCaptions = 4;

// The selection frame: a white ring with a black one inside, so that all four sides show on
// every cell colour. Widths in logical pixels.
constexpr qreal kFrameOuterWidth = 2;
constexpr qreal kFrameInnerWidth = 1;
const QColor kFrameOuterColor = Qt::white;
const QColor kFrameInnerColor = Qt::black;

// The focus mark runs along the table's edge, in the strip the cells and labels leave free.
constexpr int kFocusMarkWidth = 2;
const QColor kFocusMarkColor(0x80, 0xFF, 0xFF);

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Edges on whole pixels of the painted device, whatever the scale: cells and frames stay crisp
// at 1.5x too, and the four sides of a ring come out equally thick.
class DevicePixels
{
public:
    explicit DevicePixels(const QPainter &painter)
        : m_toDevice(painter.deviceTransform())
        , m_fromDevice(m_toDevice.inverted())
    {
    }

    QRect toDevice(const QRectF &logical) const
    {
        const QRectF r = m_toDevice.mapRect(logical);
        return QRect(QPoint(qRound(r.left()), qRound(r.top())), QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
    }

    QRectF toLogical(const QRect &device) const { return m_fromDevice.mapRect(QRectF(device)); }

    // `logical` pixels as whole device pixels across and down, at least one.
    QSize thickness(qreal logical) const
    {
        return {std::max(1, qRound(logical * std::abs(m_toDevice.m11()))),
                std::max(1, qRound(logical * std::abs(m_toDevice.m22())))};
    }

    void fill(QPainter &painter, const QRect &device, const QColor &color) const
    {
        painter.fillRect(toLogical(device), color);
    }

    // Four bars along the inside of `device`; the inside of the ring is left as it is.
    void fillRing(QPainter &painter, const QRect &device, QSize width, const QColor &color) const
    {
        const int w = std::min(width.width(), device.width());
        const int h = std::min(width.height(), device.height());
        fill(painter, QRect(device.left(), device.top(), device.width(), h), color);
        fill(painter, QRect(device.left(), device.bottom() - h + 1, device.width(), h), color);
        fill(painter, QRect(device.left(), device.top(), w, device.height()), color);
        fill(painter, QRect(device.right() - w + 1, device.top(), w, device.height()), color);
    }

private:
    QTransform m_toDevice;
    QTransform m_fromDevice;
};

} // namespace

PeriodicTable::PeriodicTable(QWidget *parent)
    : QWidget(parent)
{
    installPeriodicTableAccessibility();
    setObjectName(QStringLiteral("pctTabela"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);

    for (int i = 0; i < kCellCount; ++i) {
        const grid::CellPlace place = grid::cellPlace(i);
        Cell &c = m_cells[std::size_t(i)];
        c.rect = twipsRect(place.left, place.top, grid::kCellWidth, grid::kCellHeight);
        const std::string_view symbol = grid::kSymbols[std::size_t(i)];
        c.text = QString::fromLatin1(symbol.data(), qsizetype(symbol.size()));
        c.back = grid::startUpBackColor(i);
        c.textColor = grid::stateTextColor(i);
    }
}

PeriodicTable::~PeriodicTable() = default;

const PeriodicTable::Cell *PeriodicTable::cell(int index) const
{
    return index >= 0 && index < kCellCount ? &m_cells[std::size_t(index)] : nullptr;
}

PeriodicTable::Cell *PeriodicTable::cell(int index)
{
    return index >= 0 && index < kCellCount ? &m_cells[std::size_t(index)] : nullptr;
}

QRect PeriodicTable::cellRect(int index) const
{
    const Cell *c = cell(index);
    return c ? c->rect : QRect();
}

QString PeriodicTable::cellText(int index) const
{
    const Cell *c = cell(index);
    return c ? c->text : QString();
}

QString PeriodicTable::cellToolTip(int index) const
{
    const Cell *c = cell(index);
    if (!c)
        return {};
    const QString note = m_noter ? m_noter(index) : QString();
    return note.isEmpty() || c->toolTip.isEmpty() ? c->toolTip : c->toolTip + QLatin1Char('\n') + note;
}

std::uint32_t PeriodicTable::cellBackColor(int index) const
{
    const Cell *c = cell(index);
    return c ? c->back : 0;
}

std::uint32_t PeriodicTable::cellTextColor(int index) const
{
    const Cell *c = cell(index);
    return c ? c->textColor : 0;
}

bool PeriodicTable::cellHighlighted(int index) const { return cell(index) && index == m_selected; }

qreal PeriodicTable::cellPointSize(int index) const
{
    const Cell *c = cell(index);
    return c ? c->pointSize : 0;
}

QRect PeriodicTable::selectionRect() const { return m_selected >= 0 ? markArea(m_selected) : QRect(); }

QRect PeriodicTable::markArea(int index) const
{
    const grid::CellPlace place = grid::cellPlace(index);
    return twipsRect(place.left - grid::kFrameOffset, place.top - grid::kFrameOffset, grid::kFrameWidth,
                     grid::kFrameHeight);
}

int PeriodicTable::cellAt(const QPoint &point) const
{
    for (int i = 0; i < kCellCount; ++i)
        if (m_cells[std::size_t(i)].rect.contains(point))
            return i;
    return -1;
}

QString PeriodicTable::cellAccessibleName(int index) const
{
    const Cell *c = cell(index);
    return c ? c->accessibleName : QString();
}

QString PeriodicTable::cellDescription(int index) const
{
    return cell(index) && m_describer ? m_describer(index) : QString();
}

void PeriodicTable::setCellBackColor(int index, ElementData::ColorValue color)
{
    Cell *c = cell(index);
    if (!c || c->back == color)
        return;
    c->back = color;
    cellChanged(index);
}

void PeriodicTable::setCellText(int index, const QString &caption)
{
    Cell *c = cell(index);
    if (!c || c->text == caption)
        return;
    c->text = caption;
    cellChanged(index);
}

void PeriodicTable::setCellPointSize(int index, qreal pointSize)
{
    Cell *c = cell(index);
    if (!c || !(pointSize > 0) || qFuzzyCompare(c->pointSize, pointSize))
        return;
    c->pointSize = pointSize;
    cellChanged(index);
}

void PeriodicTable::cellChanged(int index)
{
    if (m_openBatches > 0)
        m_changedInBatch.set(std::size_t(index));
    else
        update(m_cells[std::size_t(index)].rect);
}

PeriodicTable::UpdateBatch::UpdateBatch(PeriodicTable &table)
    : m_table(table)
{
    ++m_table.m_openBatches;
}

PeriodicTable::UpdateBatch::~UpdateBatch()
{
    if (--m_table.m_openBatches == 0)
        m_table.updateBatchedCells();
}

// The changed cells as one region, a rectangle for each run of neighbours in a row (the gaps
// between them are canvas, no control stands there): a whole table is 14 rectangles, not
// 118, which keeps every later region sum of the repaint cheap. Built top to bottom and left
// to right, so that each rectangle is appended rather than merged in.
void PeriodicTable::updateBatchedCells()
{
    if (m_changedInBatch.none())
        return;
    static const std::array<int, kCellCount> readingOrder = [] {
        std::array<int, kCellCount> order{};
        for (int i = 0; i < kCellCount; ++i)
            order[std::size_t(i)] = i;
        std::sort(order.begin(), order.end(), [](int a, int b) {
            const grid::CellPlace pa = grid::cellPlace(a), pb = grid::cellPlace(b);
            return std::pair(pa.top, pa.left) < std::pair(pb.top, pb.left);
        });
        return order;
    }();
    QRegion changed;
    QRect run;
    grid::CellPlace last;
    for (int i : readingOrder) {
        if (!m_changedInBatch.test(std::size_t(i)))
            continue;
        const grid::CellPlace place = grid::cellPlace(i);
        const QRect &rect = m_cells[std::size_t(i)].rect;
        if (!run.isNull() && place.row == last.row && place.column == last.column + 1) {
            run |= rect;
        } else {
            changed += run;
            run = rect;
        }
        last = place;
    }
    changed += run;
    m_changedInBatch.reset();
    update(changed);
}

void PeriodicTable::setCellToolTip(int index, const QString &toolTip)
{
    if (Cell *c = cell(index))
        c->toolTip = toolTip;
}

void PeriodicTable::setCellAccessibleName(int index, const QString &name)
{
    if (Cell *c = cell(index))
        c->accessibleName = name;
}

void PeriodicTable::setCellDescriber(std::function<QString(int)> describer) { m_describer = std::move(describer); }

void PeriodicTable::setCellNoter(std::function<QString(int)> noter) { m_noter = std::move(noter); }

void PeriodicTable::setSelectedCell(int index)
{
    if ((index != -1 && !cell(index)) || index == m_selected)
        return;
    const int previous = m_selected;
    if (previous >= 0)
        update(markArea(previous));
    m_selected = index;
    if (index >= 0)
        update(markArea(index));
    announceSelection(previous);
}

void PeriodicTable::pressCell(int index)
{
    if (!cell(index))
        return;
    Q_EMIT cellPressed(index, Qt::LeftButton);
    Q_EMIT cellClicked(index);
}

// --- Painting ---------------------------------------------------------------------------------

void PeriodicTable::paint(QPainter &painter, const QRectF &target, Layers layers) const
{
    PictureOptions options;
    options.layers = layers;
    paint(painter, target, options);
}

void PeriodicTable::paint(QPainter &painter, const QRectF &target, const PictureOptions &options) const
{
    const QRectF source = options.source.isEmpty() ? QRectF(rect()) : options.source;
    if (source.isEmpty() || target.isEmpty() || !painter.isActive())
        return;
    painter.save();
    if (!options.source.isEmpty())
        painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    painter.translate(-source.topLeft());
    paintLayers(painter, QRegion(source.toAlignedRect()), options);
    painter.restore();
}

void PeriodicTable::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    PictureOptions screen;
    screen.layers = Layer::Cells | Layer::SelectionMark;
    if (hasFocus())
        screen.layers |= Layer::FocusMark;
    paintLayers(painter, event->region(), screen);
}

// The one painting routine, in this widget's coordinates; `area` limits the cells painted.
void PeriodicTable::paintLayers(QPainter &painter, const QRegion &area, const PictureOptions &options) const
{
    const Layers layers = options.layers;
    if (layers & Layer::Background)
        painter.fillRect(rect(), palette().color(backgroundRole()));
    if (layers & Layer::Cells) {
        for (int i = 0; i < kCellCount; ++i)
            if (area.intersects(m_cells[std::size_t(i)].rect))
                paintCell(painter, i, options);
    }
    if ((layers & Layer::SelectionMark) && m_selected >= 0 && area.intersects(selectionRect()))
        paintSelectionMark(painter);
    if (layers & Layer::FocusMark)
        paintFocusMark(painter);
    if (layers & Layer::Children)
        paintChildren(painter);
}

void PeriodicTable::paintCell(QPainter &painter, int index, const PictureOptions &options) const
{
    const Cell &c = m_cells[std::size_t(index)];
    const DevicePixels pixels(painter);
    const QRect box = pixels.toDevice(c.rect);
    const QColor textColor = options.captionColor.value_or(toQColor(c.textColor));
    if (options.fillCell) {
        painter.save();
        options.fillCell(painter, QRectF(c.rect), index);
        painter.restore();
    } else {
        pixels.fill(painter, box, toQColor(c.back));
    }

    const bool highlighted = index == m_selected && options.markSelectedCell;
    QRect captionBox = c.rect;
    if (highlighted) {
        // The selected cell's single-line border, in its text colour; the frame covers it
        // where the frame is drawn.
        pixels.fillRing(painter, box, pixels.thickness(1), textColor);
        captionBox.adjust(1, 1, -1, -1);
    }
    if (c.text.isEmpty())
        return;
    painter.setPen(textColor);
    captionLayout(c, captionFont(c.pointSize, highlighted)).draw(painter, captionBox, Qt::AlignCenter);
}

void PeriodicTable::paintSelectionMark(QPainter &painter) const
{
    const DevicePixels pixels(painter);
    const QRect outer = pixels.toDevice(selectionRect());
    const QSize white = pixels.thickness(kFrameOuterWidth);
    pixels.fillRing(painter, outer, white, kFrameOuterColor);
    pixels.fillRing(painter, outer.adjusted(white.width(), white.height(), -white.width(), -white.height()),
                    pixels.thickness(kFrameInnerWidth), kFrameInnerColor);
}

void PeriodicTable::paintFocusMark(QPainter &painter) const
{
    painter.save();
    painter.setPen(QPen(kFocusMarkColor, kFocusMarkWidth, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    const int inset = kFocusMarkWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

void PeriodicTable::paintChildren(QPainter &painter) const
{
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            child->render(&painter, child->pos(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

// The widget's type at the cell's size and weight, resolved for this widget's screen. Captions
// are laid out in it whatever device they are painted on; the painter's scale does the rest.
QFont PeriodicTable::captionFont(qreal pointSize, bool bold) const
{
    for (const CaptionFont &known : m_fonts)
        if (known.bold == bold && qFuzzyCompare(known.pointSize, pointSize))
            return known.font;
    QFont font = this->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    m_fonts.push_back({pointSize, bold, QFont(font, this)});
    return m_fonts.back().font;
}

const CaptionLayout &PeriodicTable::captionLayout(const Cell &c, const QFont &font) const
{
    auto &layouts = c.layouts;
    auto found = std::find_if(layouts.begin(), layouts.end(),
                              [&](const auto &layout) { return layout->matches(c.text, font); });
    if (found == layouts.end()) {
        if (layouts.size() == kKeptCaptions)
            layouts.pop_back();
        layouts.push_back(std::make_unique<CaptionLayout>(c.text, font));
        found = layouts.end() - 1;
    }
    std::rotate(layouts.begin(), found, found + 1);
    return *layouts.front();
}

void PeriodicTable::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_fonts.clear();
        for (Cell &c : m_cells)
            c.layouts.clear();
        update();
    }
    QWidget::changeEvent(event);
}

// --- Mouse, keys, tool tips and focus -------------------------------------------------------

bool PeriodicTable::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Arrows belong to the table: keep them from moving the focus to a neighbouring control.
        auto *key = static_cast<QKeyEvent *>(event);
        if (isArrow(key->key())) {
            keyPressEvent(key);
            return true;
        }
        break;
    }
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = cellAt(help->pos());
        const Cell *c = cell(index);
        if (c && !c->toolTip.isEmpty()) {
            QToolTip::showText(help->globalPos(), cellToolTip(index), this, c->rect);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void PeriodicTable::keyPressEvent(QKeyEvent *event)
{
    Q_EMIT keyDown(event->key());
    event->accept();
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (event->key() == Qt::Key_Menu || shiftF10)
        requestMenuFromKeyboard();
}

// The window system may send the menu key as a context-menu event of its own, before the key:
// the menu that opens then takes the key. A press of the right button sends one too, which is
// dropped: the menu opens at the release, after the press has selected.
void PeriodicTable::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse)
        requestMenuFromKeyboard();
}

void PeriodicTable::requestMenuFromKeyboard()
{
    const QPoint at = m_selected >= 0 ? cellRect(m_selected).center() : rect().center();
    Q_EMIT contextMenuRequested(m_selected, mapToGlobal(at));
}

void PeriodicTable::mousePressEvent(QMouseEvent *event)
{
    const int index = cellAt(event->position().toPoint());
    // Any press starts over; only a left press on a cell can become a click.
    m_leftPressed = event->button() == Qt::LeftButton ? index : -1;
    if (index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT cellPressed(index, event->button());
}

void PeriodicTable::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton && rect().contains(at)) {
        event->accept();
        Q_EMIT contextMenuRequested(cellAt(at), event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int pressed = m_leftPressed;
    m_leftPressed = -1;
    if (pressed < 0 || cellAt(event->position().toPoint()) != pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    Q_EMIT cellClicked(pressed);
}

// Only the edge shows the focus: the rest of the table stays as it is painted.
void PeriodicTable::focusInEvent(QFocusEvent *)
{
    updateFocusMark();
    // After the table's own focus event, which Qt sends once this returns: the screen reader
    // then lands on the selected cell.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &PeriodicTable::announceFocusedCell, Qt::QueuedConnection);
}

void PeriodicTable::focusOutEvent(QFocusEvent *) { updateFocusMark(); }

void PeriodicTable::updateFocusMark()
{
    const QRect all = rect();
    QRegion edge(all);
    edge -= all.adjusted(kFocusMarkWidth, kFocusMarkWidth, -kFocusMarkWidth, -kFocusMarkWidth);
    update(edge);
}

// --- Screen readers ---------------------------------------------------------------------------

void PeriodicTable::announceSelection(int previous)
{
    if (!QAccessible::isActive())
        return;
    if (previous >= 0) {
        QAccessibleEvent removed(this, QAccessible::SelectionRemove);
        removed.setChild(previous);
        QAccessible::updateAccessibility(&removed);
    }
    if (m_selected >= 0) {
        QAccessibleEvent added(this, QAccessible::SelectionAdd);
        added.setChild(m_selected);
        QAccessible::updateAccessibility(&added);
    }
    announceFocusedCell();
}

void PeriodicTable::announceFocusedCell()
{
    if (!hasFocus() || m_selected < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_selected);
    QAccessible::updateAccessibility(&focus);
}

} // namespace zelmora
