#include "mainwindow/ValueBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zelmora {

ValueBox::ValueBox(int boxNumber, QWidget *parent)
    : QLineEdit(parent)
    , m_boxNumber(boxNumber)
{
    setObjectName(QStringLiteral("txtValor_%1").arg(boxNumber));
    // Read-only keeps selection, Ctrl+C and the navigation keys, and refuses every edit
    // (typing, Backspace, Ctrl+X, Ctrl+V, undo, drops, middle-click paste).
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, &ValueBox::txtValor_Change);
}

bool ValueBox::convertsDecimalPoint() const { return showsDecimalComma(m_boxNumber); }

void ValueBox::setColors(const QColor &back, const QColor &text)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Text, text);
    setPalette(pal);
}

// Runs nested inside whatever set the text: the write below changes the text again, and that
// nested run finds no point left and writes nothing.
void ValueBox::txtValor_Change()
{
    if (!convertsDecimalPoint())
        return;
    const QString shown = text();
    QString converted = shown;
    converted.replace(QLatin1Char('.'), QLatin1Char(','));
    if (converted != shown)
        setText(converted);
}

void ValueBox::txtValor_Click() { selectAll(); }

void ValueBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    m_leftPressInside = event->button() == Qt::LeftButton;
}

// The click counts on release, after the line edit has placed its cursor, so the whole-text
// selection is what stays.
void ValueBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool clicked = m_leftPressInside && event->button() == Qt::LeftButton
                         && rect().contains(event->position().toPoint());
    m_leftPressInside = false;
    if (clicked)
        txtValor_Click();
}

// Keys the read-only box has no use for (typed characters, Backspace, Enter) end here rather
// than travel to the panels and the window.
void ValueBox::keyPressEvent(QKeyEvent *event)
{
    QLineEdit::keyPressEvent(event);
    event->accept();
}

} // namespace zelmora
