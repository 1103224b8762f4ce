/*
 * A read-only plain-text box that wraps at its own width, always shows a vertical scroll bar,
 * takes its colours through the palette, and swallows every key except the platform's Copy
 * shortcut.
 */
#include "mainwindow/ReadOnlyTextBox.h"

#include <QKeyEvent>

namespace zelmora {

ReadOnlyTextBox::ReadOnlyTextBox(const QString &objectName, QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(objectName);
    setReadOnly(true);
    // Mouse selection only, with no keyboard cursor, so the keys cannot move a caret.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void ReadOnlyTextBox::setColors(const QColor &back, const QColor &text)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Text, text);
    setPalette(pal);
}

// Read-only alone would still let the arrow and page keys scroll and Ctrl+A select.
void ReadOnlyTextBox::keyPressEvent(QKeyEvent *event)
{
    // Copy goes to the base class, which copies the current mouse selection.
    if (event->matches(QKeySequence::Copy)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Accepting stops the key here, so it does not propagate to the parent widgets either.
    event->accept();
}

} // namespace zelmora
