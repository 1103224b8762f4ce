#include "widgets/ValueBox.h"

namespace zelmora {

ValueBox::ValueBox(int boxNumber, QWidget *parent)
    : ReadOnlyLine(parent)
    , m_decimalComma(showsDecimalComma(boxNumber))
{
    setObjectName(QStringLiteral("txtValor_%1").arg(boxNumber));
    connect(this, &QLineEdit::textChanged, this, &ValueBox::txtValor_Change);
}

// Runs nested inside whatever set the text: the write below changes the text again, and that
// nested run finds no point left and writes nothing.
void ValueBox::txtValor_Change()
{
    if (!m_decimalComma)
        return;
    const QString shown = text();
    QString converted = shown;
    converted.replace(QLatin1Char('.'), QLatin1Char(','));
    if (converted != shown)
        setText(converted);
}

} // namespace zelmora
