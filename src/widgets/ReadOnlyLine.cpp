#include "widgets/ReadOnlyLine.h"

#include "widgets/ReadingKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zelmora {

ReadOnlyLine::ReadOnlyLine(QWidget *parent)
    : QLineEdit(parent)
{
    // Read-only keeps selection, Ctrl+C and the navigation keys, and refuses every edit
    // (typing, Backspace, Ctrl+X, Ctrl+V, undo, drops, middle-click paste).
    setReadOnly(true);
    connect(this, &ReadOnlyLine::clicked, this, &QLineEdit::selectAll);
    connect(this, &QLineEdit::textChanged, this, &ReadOnlyLine::keepText);
}

// Nested calls (a value box's decimal comma) are writes of the program too.
void ReadOnlyLine::setText(const QString &text)
{
    const bool outer = m_settingText;
    m_settingText = true;
    QLineEdit::setText(text);
    m_settingText = outer;
    m_text = QLineEdit::text();
}

// Read-only alone does not stop an accessibility client (a screen reader, an on-screen
// keyboard): its edits call QLineEdit::setText directly.
void ReadOnlyLine::keepText()
{
    if (m_settingText || QLineEdit::text() == m_text)
        return;
    m_settingText = true;
    QLineEdit::setText(m_text);
    m_settingText = false;
}

void ReadOnlyLine::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    m_click.press(event);
}

// The click counts on release, after the line edit has placed its cursor, so the whole-text
// selection is what stays.
void ReadOnlyLine::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_click.release(event, this))
        Q_EMIT clicked();
}

// The caret moves and selects, Ctrl+C copies; Escape goes on to the window, which a dialog
// closes on. Every other key (typed characters, Backspace, Enter) ends here rather than travel
// to the containers and the window.
void ReadOnlyLine::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    if (isReadingKey(event) || event->matches(QKeySequence::Copy))
        QLineEdit::keyPressEvent(event);
    event->accept();
}

// A read-only line edit still inserts the text an input method commits.
void ReadOnlyLine::inputMethodEvent(QInputMethodEvent *event) { event->ignore(); }

} // namespace zelmora
