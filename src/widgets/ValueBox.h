#pragma once

#include "widgets/ReadOnlyLine.h"

namespace zelmora {

// A value box txtValor(n). Boxes that show numbers turn every decimal point into a comma as
// soon as their text is set, before setText() returns.
class ValueBox : public ReadOnlyLine
{
    Q_OBJECT

public:
    ValueBox(int boxNumber, QWidget *parent);

private:
    void txtValor_Change();

    bool m_decimalComma;
};

// Box n shows numbers with a decimal comma: the mass (2) and boxes 6 to 15.
constexpr bool showsDecimalComma(int boxNumber)
{
    return boxNumber == 2 || (boxNumber >= 6 && boxNumber <= 15);
}

} // namespace zelmora
