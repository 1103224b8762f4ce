#pragma once

#include "elementdata/ElementData.h"
#include "widgets/CaptionLayout.h"
#include "widgets/ClickableLabel.h"

#include <memory>
#include <vector>

namespace zelmora {

// One cell of the table: paints its back colour, caption and highlight, and reports the mouse
// (ClickableLabel). The window decides what a press means. The caption is drawn from layouts
// kept per text and font: every scheme switch repaints all 118 cells, while their captions
// change only with the symbol mode and the selection's bold type.
class ElementCell : public ClickableLabel
{
    Q_OBJECT

public:
    ElementCell(int cellIndex, QWidget *parent);

    // Back colour through the palette's Window role: far cheaper to repaint than a style sheet.
    void setBackColor(ElementData::ColorValue color);
    ElementData::ColorValue backColor() const { return m_backColor; }

    // Start-up paints the hidden table in many schemes and only the last one counts, so the
    // window holds palette changes until start-up ends; releasing applies the last colour.
    void holdBackColor(bool hold);

    // The selected cell shows a single-line border and bold type.
    void setHighlighted(bool highlighted);

    // Back colour and the text colour, which tells the element's state and stays for the run.
    void setColors(ElementData::ColorValue back, ElementData::ColorValue text);

    // Point size: 8 with numbers, 12 for symbols alone.
    void setFontSize(int pointSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyBackColor();
    bool drawsOwnCaption() const;
    const CaptionLayout &captionLayout(const QString &caption, const QFont &font);

    // Most recently drawn first.
    std::vector<std::unique_ptr<CaptionLayout>> m_captions;

    ElementData::ColorValue m_backColor = 0xFFFFFF;
    bool m_holdBackColor = false;
};

} // namespace zelmora
