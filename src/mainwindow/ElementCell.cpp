#include "mainwindow/ElementCell.h"

#include "widgets/Palette.h"

#include <QPainter>
#include <QStyleOption>
#include <QTextDocument>

#include <algorithm>

namespace zelmora {

namespace {
// Numbered and symbol-only captions, each in normal and bold type: the toggle and the moving
// selection then find their layout ready.
constexpr std::size_t kKeptCaptions = 4;
} // namespace

ElementCell::ElementCell(int cellIndex, QWidget *parent)
    : ClickableLabel(parent)
{
    setObjectName(QStringLiteral("lbl_%1").arg(cellIndex));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::NoFrame | QFrame::Plain); // a plain border takes the text colour
}

void ElementCell::setBackColor(ElementData::ColorValue color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    if (!m_holdBackColor)
        applyBackColor();
}

void ElementCell::holdBackColor(bool hold)
{
    m_holdBackColor = hold;
    if (!hold)
        applyBackColor();
}

void ElementCell::applyBackColor()
{
    if (toColorValue(palette().color(QPalette::Window)) != m_backColor)
        zelmora::setColors(this, {{QPalette::Window, m_backColor}});
}

void ElementCell::setColors(ElementData::ColorValue back, ElementData::ColorValue text)
{
    m_backColor = back;
    zelmora::setColors(this, {{QPalette::Window, back}, {QPalette::WindowText, text}});
}

void ElementCell::setHighlighted(bool highlighted)
{
    const QFrame::Shape shape = highlighted ? QFrame::Box : QFrame::NoFrame;
    if (frameShape() != shape)
        setFrameShape(shape);
    QFont f = font();
    if (f.bold() != highlighted) {
        f.setBold(highlighted);
        setFont(f);
    }
}

void ElementCell::setFontSize(int pointSize)
{
    // "MS Sans Serif" 8 is 8.25 points, as the rest of the window's type.
    const qreal size = pointSize == 8 ? 8.25 : qreal(pointSize);
    QFont f = font();
    if (qFuzzyCompare(f.pointSizeF(), size))
        return;
    f.setPointSizeF(size);
    setFont(f);
}

// What QLabel does for such a label, with the layout kept. Anything else a label can show
// (rich text, wrapping, another alignment, the disabled look, style sheets) takes QLabel's way.
bool ElementCell::drawsOwnCaption() const
{
    if (!isEnabled() || wordWrap() || margin() != 0 || alignment() != Qt::AlignCenter
        || textFormat() == Qt::RichText || testAttribute(Qt::WA_StyleSheet))
        return false;
    const QString caption = text();
    return !caption.isRightToLeft() && (textFormat() == Qt::PlainText || !Qt::mightBeRichText(caption));
}

const CaptionLayout &ElementCell::captionLayout(const QString &caption, const QFont &font)
{
    auto found = std::find_if(m_captions.begin(), m_captions.end(),
                              [&](const auto &layout) { return layout->matches(caption, font); });
    if (found == m_captions.end()) {
        if (m_captions.size() == kKeptCaptions)
            m_captions.pop_back();
        m_captions.push_back(std::make_unique<CaptionLayout>(caption, font));
        found = m_captions.end() - 1;
    }
    std::rotate(m_captions.begin(), found, found + 1);
    return *m_captions.front();
}

void ElementCell::paintEvent(QPaintEvent *event)
{
    if (!drawsOwnCaption()) {
        ClickableLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QString caption = text();
    if (caption.isEmpty())
        return;
    // The style's text colour: the palette's group for an active or inactive window.
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    captionLayout(caption, painter.font()).draw(painter, contentsRect(), alignment());
}

} // namespace zelmora
