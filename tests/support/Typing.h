#pragma once

// The routes by which text reaches a control: typed characters, one key with its modifiers, and
// what an input method commits (a dead key and a letter on a Brazilian keyboard give "ã").

#include <QKeyCombination>
#include <QMetaType>
#include <QString>

#include <initializer_list>

class QWidget;

namespace guitest {

// One way of typing, as a test row gives it.
struct Typing {
    QString characters;
    int key = 0;
    int modifiers = Qt::NoModifier;
    QString committed;
};

Typing characters(const QString &text);
Typing key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
Typing inputMethod(const QString &committed);

void type(QWidget *target, const Typing &typing);

// An input method's event: `preedit` shown while composing, then `commit`, which replaces
// `length` characters from `from` relative to the cursor (an on-screen keyboard correcting a word).
void sendInputMethod(QWidget *target, const QString &preedit, const QString &commit, int from = 0, int length = 0);

// Each key with its modifiers, pressed and released in turn.
void keys(QWidget *target, std::initializer_list<QKeyCombination> combinations);

} // namespace guitest

Q_DECLARE_METATYPE(guitest::Typing)
