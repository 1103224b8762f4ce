#pragma once

#include <QLineEdit>

namespace zelmora {

// A single-line value box (txtValor(n)): read-only yet selectable, selects its whole text on
// a click, copies with Ctrl+C. Boxes that show numbers turn every decimal point into a comma
// as soon as their text is set, before setText() returns.
class ValueBox : public QLineEdit
{
    Q_OBJECT

public:
    ValueBox(int boxNumber, QWidget *parent);

    int boxNumber() const { return m_boxNumber; }
    bool convertsDecimalPoint() const;

    // Back and text colour through the palette.
    void setColors(const QColor &back, const QColor &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void txtValor_Change();
    void txtValor_Click();

    int m_boxNumber;
    bool m_leftPressInside = false;
};

// Box n shows numbers with a decimal comma: the mass (2) and boxes 6 to 15.
constexpr bool showsDecimalComma(int boxNumber)
{
    return boxNumber == 2 || (boxNumber >= 6 && boxNumber <= 15);
}

} // namespace zelmora
