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

private:
    int m_boxNumber;
};

} // namespace zelmora
