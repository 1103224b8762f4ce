/*
 * Decides whether a key press is one of the platform's standard caret-moving or selecting
 * shortcuts, by testing it against a fixed list of QKeySequence standard keys. The read-only boxes
 * pass only such keys, and Copy, on to their base editors.
 */
#include "widgets/ReadingKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <iterator>

namespace zelmora {

namespace {

// Standard keys rather than fixed key codes, so each platform's own bindings count; none of them
// edits text.
constexpr QKeySequence::StandardKey kReadingKeys[] = {
    QKeySequence::MoveToNextChar,        QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,        QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToNextLine,        QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage,        QKeySequence::MoveToPreviousPage,
    QKeySequence::MoveToStartOfLine,     QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock,    QKeySequence::MoveToEndOfBlock,
    QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar,        QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,        QKeySequence::SelectPreviousWord,
    QKeySequence::SelectNextLine,        QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage,        QKeySequence::SelectPreviousPage,
    QKeySequence::SelectStartOfLine,     QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
    QKeySequence::SelectAll,
};

} // namespace

bool isReadingKey(const QKeyEvent *event)
{
    // The search stops at the first standard key the event matches.
    return std::any_of(std::begin(kReadingKeys), std::end(kReadingKeys),
                       [event](QKeySequence::StandardKey key) { return event->matches(key); });
}

} // namespace zelmora
