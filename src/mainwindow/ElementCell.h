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
    QColor backColor() const;

    // The selected cell shows a single-line border and bold type.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const;

    void setFontSize(int pointSize);

Q_SIGNALS:
    void pressed(int cellIndex, Qt::MouseButton button);
    void clicked(int cellIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_cellIndex;
    bool m_pressInside = false;
};

} // namespace zelmora
