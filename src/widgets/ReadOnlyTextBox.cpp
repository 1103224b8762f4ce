#include "widgets/ReadOnlyTextBox.h"

#include "widgets/Palette.h"
#include "widgets/ReadingKeys.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace zelmora {

ReadOnlyTextBox::ReadOnlyTextBox(const QString &objectName, QWidget *parent, Copy copy, Lines lines)
    : QPlainTextEdit(parent)
    , m_copy(copy)
{
    setObjectName(objectName);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (lines == Lines::RunOn) {
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(this, &QPlainTextEdit::textChanged, this, &ReadOnlyTextBox::keepText);
}

void ReadOnlyTextBox::setPlainText(const QString &text)
{
    m_settingText = true;
    QPlainTextEdit::setPlainText(text);
    m_settingText = false;
    m_text = toPlainText(); // as the document keeps it: line ends made one
}

// Read-only alone does not stop an accessibility client (a screen reader, an on-screen
// keyboard): its edits go through a text cursor straight into the document.
void ReadOnlyTextBox::keepText()
{
    if (m_settingText || toPlainText() == m_text)
        return;
    m_settingText = true;
    QPlainTextEdit::setPlainText(m_text);
    m_settingText = false;
}

void ReadOnlyTextBox::setColors(ElementData::ColorValue back, ElementData::ColorValue text)
{
    paintTextBox(this, back, text);
}

// The caret moves and selects, so a screen reader can read the text line by line, and Ctrl+C
// copies where copying is allowed; Escape goes on to the window, which a dialog closes on.
// Every other key ends here.
void ReadOnlyTextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    if (isReadingKey(event) || (m_copy == Copy::WithCtrlC && event->matches(QKeySequence::Copy)))
        QPlainTextEdit::keyPressEvent(event);
    event->accept();
}

void ReadOnlyTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    if (actions().isEmpty()) {
        QPlainTextEdit::contextMenuEvent(event);
        return;
    }
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addActions(actions());
    menu->popup(event->globalPos());
    event->accept();
}

// A selectable text takes input-method text even when read-only; these boxes take none.
void ReadOnlyTextBox::inputMethodEvent(QInputMethodEvent *event) { event->ignore(); }

} // namespace zelmora
