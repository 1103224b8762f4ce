/*
 * Builds Typing values for the three routes and replays them on a widget. type() takes the
 * input-method commit first, then typed characters, then the single key, so a value with several
 * fields set uses only the first non-empty one.
 */
#include "Typing.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace guitest {

Typing characters(const QString &text) { return {text, 0, Qt::NoModifier, {}}; }

Typing key(Qt::Key key, Qt::KeyboardModifiers modifiers) { return {{}, key, int(modifiers), {}}; }

Typing inputMethod(const QString &committed) { return {{}, 0, Qt::NoModifier, committed}; }

void type(QWidget *target, const Typing &typing)
{
    if (!typing.committed.isEmpty())
        sendInputMethod(target, {}, typing.committed);
    else if (!typing.characters.isEmpty())
        QTest::keyClicks(target, typing.characters);
    else
        QTest::keyClick(target, Qt::Key(typing.key), Qt::KeyboardModifiers(typing.modifiers));
}

// The preedit has no attributes; the commit replaces `length` characters starting `from` places
// from the cursor, and sendEvent delivers it at once, before this function returns.
void sendInputMethod(QWidget *target, const QString &preedit, const QString &commit, int from, int length)
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit, from, length);
    QCoreApplication::sendEvent(target, &event);
}

void keys(QWidget *target, std::initializer_list<QKeyCombination> combinations)
{
    for (const QKeyCombination combination : combinations)
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

} // namespace guitest
