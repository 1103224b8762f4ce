#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <vector>

class QPainter;

namespace zelmora {

// A plain-text caption laid out once and drawn the way QPainter::drawText(rect, flags, text)
// draws it without wrapping: same lines, offsets and clipping, so the same pixels. A caption
// that is repainted far more often than it changes (the table's cells) is drawn from this
// instead of being laid out again on every paint.
class CaptionLayout
{
public:
    // `font` carries the resolution the caption is laid out for; a painter's scale draws it
    // at any other.
    CaptionLayout(const QString &text, const QFont &font);

    bool matches(const QString &text, const QFont &font) const { return text == m_text && font == m_font; }

    // Left or centred across; top, centred or bottom down.
    void draw(QPainter &painter, const QRect &rect, Qt::Alignment alignment) const;

private:
    struct Line {
        qreal bottom;      // height of the text down to this line's bottom
        qreal width;       // without trailing spaces, what the block is centred by
        qreal advance;     // what the line itself is centred by
    };

    QString m_text;
    QFont m_font;
    QTextLayout m_layout;
    std::vector<Line> m_lines;
};

} // namespace zelmora
