#include "widgets/CaptionLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace zelmora {

namespace {
// drawText's line width when it does not wrap.
constexpr qreal kUnboundedWidth = 0x01000000;

// What drawText makes of the text before laying it out: a carriage return and a tab (which is
// only expanded in left-aligned text) show as spaces, a line feed breaks the line.
QString shownText(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return shown;
}
} // namespace

CaptionLayout::CaptionLayout(const QString &text, const QFont &font)
    : m_text(text)
    , m_font(font)
    , m_layout(shownText(text), font)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft); // the lines are placed by draw()
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true); // keeps the shaped glyphs: the point of this class

    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(kUnboundedWidth);
        height = qCeil(height + leading); // lines start on whole pixels
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent(); // unrounded, unlike QTextLine::height()
        m_lines.push_back({height, line.naturalTextWidth(), line.horizontalAdvance()});
    }
    m_layout.endLayout();
}

void CaptionLayout::draw(QPainter &painter, const QRect &rect, Qt::Alignment alignment) const
{
    // drawText stops adding lines once they fill the rectangle.
    const QRectF r(rect);
    int lineCount = 0;
    qreal width = 0;
    qreal height = 0;
    for (const Line &line : m_lines) {
        ++lineCount;
        width = qMax(width, line.width);
        height = line.bottom;
        if (height >= r.height())
            break;
    }
    if (lineCount == 0)
        return;

    const bool centreAcross = alignment & Qt::AlignHCenter;
    qreal top = 0;
    if (alignment & Qt::AlignBottom)
        top = r.height() - height;
    else if (alignment & Qt::AlignVCenter)
        top = (r.height() - height) / 2;
    const qreal left = centreAcross ? (r.width() - width) / 2 : 0;

    const bool clip = !r.contains(QRectF(r.x() + left, r.y() + top, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < lineCount; ++i) {
        const qreal lineLeft = centreAcross ? (r.width() - m_lines[std::size_t(i)].advance) / 2 : 0;
        m_layout.lineAt(i).draw(&painter, QPointF(r.x() + lineLeft, r.y() + top));
    }
    if (clip)
        painter.restore();
}

} // namespace zelmora
