/*
 * Gives screen readers a text interface over a read-only QLineEdit or QPlainTextEdit. An abstract
 * base implements the shared part of QAccessibleTextInterface (value, character count, substrings,
 * selection, caret and state flags) through three hooks: the shown text, the selected range and a
 * select call. One subclass fills the hooks and the geometry queries for each kind of box. Writing
 * text through the interface does nothing, while select moves the widget's real selection, so a
 * client's caret and selection moves show on screen. The plain-text version also reports lines as
 * wrapped on screen.
 */
#include "widgets/ReadOnlyTextAccessible.h"

#include <QAccessibleWidget>
#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace zelmora {

namespace {

// The text interface over what a box shows; the two kinds of box supply the positions.
class ReadOnlyAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadOnlyAccessible(QWidget *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the text interface is added here; a request for any other interface goes to
        // QAccessibleWidget.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The role stays EditableText, but these flags tell clients the text is fixed yet
        // selectable.
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Value ? shownText() : QAccessibleWidget::text(type);
    }

    // Setting any text through the accessible interface is ignored.
    void setText(QAccessible::Text, const QString &) override {}

    int characterCount() const override { return int(shownText().size()); }

    QString text(int start, int end) const override
    {
        const QString shown = shownText();
        // Start is clamped first and end to no less than start, so a reversed or out-of-range
        // request shrinks: text(5, 2) on "abcdef" gives 5..5, an empty string.
        start = std::clamp(start, 0, int(shown.size()));
        end = std::clamp(end, start, int(shown.size()));
        return shown.mid(start, end - start);
    }

    int selectionCount() const override
    {
        int start = 0, end = 0;
        selectedRange(&start, &end);
        // At most one selection exists; a collapsed range, the caret alone, counts as none.
        return start != end ? 1 : 0;
    }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // Any index other than 0 reports the empty range 0..0.
        if (index == 0)
            selectedRange(start, end);
    }

    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            select(cursorPosition(), cursorPosition());
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            select(std::clamp(start, 0, characterCount()), std::clamp(end, 0, characterCount()));
    }

    void setCursorPosition(int position) override
    {
        const int at = std::clamp(position, 0, characterCount());
        select(at, at);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        Q_UNUSED(offset);
        return {};
    }

protected:
    virtual QString shownText() const = 0;
    virtual void selectedRange(int *start, int *end) const = 0;
    // Selects from `anchor` to `position`, where the caret then stands.
    virtual void select(int anchor, int position) = 0;
};

class LineAccessible : public ReadOnlyAccessible
{
public:
    explicit LineAccessible(QLineEdit *box)
        : ReadOnlyAccessible(box)
    {
    }

    int cursorPosition() const override { return box()->cursorPosition(); }

    // The caret's own rectangle places the line; the type's advances place the character.
    QRect characterRect(int offset) const override
    {
        const QString shown = shownText();
        if (offset < 0 || offset >= shown.size())
            return {};
        // The line edit can scroll its text sideways, so x is measured from the caret: with the
        // caret at 3 and offset 5, it is caret.x plus the width of five characters minus that of
        // three.
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics = box()->fontMetrics();
        const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset))
                      - metrics.horizontalAdvance(shown.left(box()->cursorPosition()));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
        // Accessibility clients expect screen coordinates.
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        // A point outside the box gives -1.
        return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
    }

    void scrollToSubstring(int start, int end) override
    {
        // Anchoring at `end` leaves the caret at `start`, which the line edit keeps in view.
        select(std::clamp(end, 0, characterCount()), std::clamp(start, 0, characterCount()));
    }

protected:
    QString shownText() const override { return box()->text(); }

    void selectedRange(int *start, int *end) const override
    {
        *start = *end = box()->cursorPosition();
        if (box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }

    // A negative length selects backwards: anchor 5, position 2 gives setSelection(5, -3), caret
    // at 2.
    void select(int anchor, int position) override { box()->setSelection(anchor, position - anchor); }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
};

class PlainTextAccessible : public ReadOnlyAccessible
{
public:
    explicit PlainTextAccessible(QPlainTextEdit *box)
        : ReadOnlyAccessible(box)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ReadOnlyAccessible::state();
        state.multiLine = true;
        return state;
    }

    int cursorPosition() const override { return box()->textCursor().position(); }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor at(box()->document());
        at.setPosition(offset);
        // cursorRect is in viewport coordinates, hence the viewport's mapping rather than the
        // box's.
        QRect local = box()->cursorRect(at);
        local.setWidth(box()->fontMetrics().horizontalAdvance(shownText().at(offset)));
        return QRect(box()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = box()->viewport()->mapFromGlobal(point);
        // cursorForPosition also takes viewport coordinates.
        return box()->viewport()->rect().contains(local) ? box()->cursorForPosition(local).position() : -1;
    }

    void scrollToSubstring(int start, int end) override
    {
        select(std::clamp(end, 0, characterCount()), std::clamp(start, 0, characterCount()));
        // The caret now stands at `start`; this scrolls it into view.
        box()->ensureCursorVisible();
    }

    // Lines as the box shows them, wrapped lines included, rather than paragraphs.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        if (type != QAccessible::LineBoundary)
            return ReadOnlyAccessible::textAtOffset(offset, type, start, end);
        lineAround(offset, start, end);
        return text(*start, *end);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        if (type != QAccessible::LineBoundary)
            return ReadOnlyAccessible::textBeforeOffset(offset, type, start, end);
        lineAround(offset, start, end);
        // A line starting at 0 has none before it, reported as empty at 0..0.
        if (*start == 0) {
            *end = 0;
            return {};
        }
        // One position before the line's start lies in the shown line above, wrapped or not.
        lineAround(*start - 1, start, end);
        return text(*start, *end);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        if (type != QAccessible::LineBoundary)
            return ReadOnlyAccessible::textAfterOffset(offset, type, start, end);
        lineAround(offset, start, end);
        // A line reaching the end of the text has none after it, reported as empty at the end.
        if (*end >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        // The line's end is the first position after it, so it falls in the next shown line.
        lineAround(*end, start, end);
        return text(*start, *end);
    }

protected:
    QString shownText() const override { return box()->toPlainText(); }

    void selectedRange(int *start, int *end) const override
    {
        const QTextCursor cursor = box()->textCursor();
        *start = cursor.selectionStart();
        *end = cursor.selectionEnd();
    }

    void select(int anchor, int position) override
    {
        QTextCursor cursor(box()->document());
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
    }

private:
    QPlainTextEdit *box() const { return static_cast<QPlainTextEdit *>(widget()); }

    // The shown line that holds `offset`, with the line break that ends it.
    void lineAround(int offset, int *start, int *end) const
    {
        // Clamping lets an offset at the very end still find the last block.
        const int count = characterCount();
        offset = std::clamp(offset, 0, count);
        const QTextBlock block = box()->document()->findBlock(offset);
        *start = block.position();
        *end = std::min(count, block.position() + block.length()); // the block's break included
        // Without a valid block, or a laid-out block with lines, the whole block's range stands.
        if (!block.isValid())
            return;
        // Called for its side effect: it makes block.layout() hold the wrapped lines read below.
        box()->document()->documentLayout()->blockBoundingRect(block); // lays the block out
        const QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            return;
        const QTextLine line = layout->lineForTextPosition(offset - block.position());
        if (!line.isValid())
            return;
        *start = block.position() + line.textStart();
        // Only lines before the block's last end at their own length; the last keeps the block's
        // end and its break, so "hello world" wrapped as "hello " and "world" gives 0..6, then 6
        // to the block's end.
        if (line.lineNumber() < layout->lineCount() - 1)
            *end = *start + line.textLength();
    }
};

} // namespace

// Each call builds a new interface over the box.
QAccessibleInterface *readOnlyTextAccessible(QLineEdit *box) { return new LineAccessible(box); }

QAccessibleInterface *readOnlyTextAccessible(QPlainTextEdit *box) { return new PlainTextAccessible(box); }

} // namespace zelmora
