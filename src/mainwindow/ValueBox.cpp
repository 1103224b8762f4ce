// STUB: replaced by the property-panel work.
#include "mainwindow/ValueBox.h"

namespace zelmora {

ValueBox::ValueBox(int boxNumber, QWidget *parent)
    : QLineEdit(parent)
    , m_boxNumber(boxNumber)
{
    setObjectName(QStringLiteral("txtValor_%1").arg(boxNumber));
}

bool ValueBox::convertsDecimalPoint() const { return false; }

} // namespace zelmora
