#pragma once

#include "elementdata/ElementData.h"

#include <QLabel>

namespace zelmora {

// One cell of the table: paints its back colour, caption and highlight, and reports presses.
// The window decides what a press means.
class ElementCell : public QLabel
{
    Q_OBJECT

public:
    ElementCell(int cellIndex, QWidget *parent);

    int cellIndex() const { return m_cellIndex; }

    // Back colour through the palette's Window role: far cheaper to repaint than a style sheet.
    void setBackColor(const QColor &color);
    QColor backColor() const { return m_backColor; }

    // Start-up paints the hidden table in many schemes and only the last one counts, so the
    // window holds palette changes until start-up ends; releasing applies the last colour.
    void holdBackColor(bool hold);

    // The selected cell shows a single-line border and bold type.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const;

    // The text colour tells the element's state; it stays for the whole run.
    void setTextColor(const QColor &color);

    // Both colours at once, in one palette change: the cell as designed.
    void setColors(const QColor &back, const QColor &text);

    // Point size: 8 with numbers, 12 for symbols alone.
    void setFontSize(int pointSize);

Q_SIGNALS:
    void pressed(int cellIndex, Qt::MouseButton button);
    void clicked(int cellIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyBackColor();

    int m_cellIndex;
    QColor m_backColor;
    bool m_holdBackColor = false;
    bool m_pressInside = false;
};

} // namespace zelmora
