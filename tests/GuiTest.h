#pragma once

// Helpers shared by the GUI suites: application set-up, finding controls by the names they
// carry, a window that has the keyboard focus, typing and selecting as a user does, and
// reaching a modal window without hanging.

#include "mainwindow/startup/AppSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace guitest {

// Name, fonts and style as the program has them; call from initTestCase().
inline void setUpApplication()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        zelmora::setUpApplication(*app);
}

// The control `name` of type T under `root`, or nullptr (check it with QVERIFY).
template <class T = QWidget>
T *control(const QObject *root, const QString &name)
{
    return root->findChild<T *>(name);
}

// The text of the label or one-line box `name` under `root`.
inline QString textOf(const QObject *root, const QString &name)
{
    if (auto *label = control<QLabel>(root, name))
        return label->text();
    if (auto *box = control<QLineEdit>(root, name))
        return box->text();
    return QStringLiteral("<no control %1>").arg(name);
}

// The text a label, one-line box, multi-line box or list edit field shows.
inline QString shownText(const QWidget *widget)
{
    if (auto *list = qobject_cast<const QComboBox *>(widget))
        return list->lineEdit() ? list->lineEdit()->text() : list->currentText();
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return plain->toPlainText();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return {};
}

// One way of typing into a control, as a test row gives it: characters, or one key with its
// modifiers, or the text an input method commits (a dead key and a letter on a Brazilian
// keyboard give "ã").
struct Typing {
    QString characters;
    int key = 0;
    int modifiers = Qt::NoModifier;
    QString committed;
};

inline Typing characters(const QString &text) { return {text, 0, Qt::NoModifier, {}}; }
inline Typing key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {{}, key, int(modifiers), {}}; }
inline Typing inputMethod(const QString &committed) { return {{}, 0, Qt::NoModifier, committed}; }

inline void type(QWidget *target, const Typing &typing)
{
    if (!typing.committed.isEmpty()) {
        QInputMethodEvent event;
        event.setCommitString(typing.committed);
        QCoreApplication::sendEvent(target, &event);
    } else if (!typing.characters.isEmpty()) {
        QTest::keyClicks(target, typing.characters);
    } else {
        QTest::keyClick(target, Qt::Key(typing.key), Qt::KeyboardModifiers(typing.modifiers));
    }
}

// Selects the start of a multi-line box's text with the mouse, dragging over as much as
// `leadingText` takes.
inline void dragOverStart(QPlainTextEdit *box, const QString &leadingText)
{
    const QPoint from = box->cursorRect(QTextCursor(box->document())).center();
    const QPoint to = from + QPoint(box->fontMetrics().horizontalAdvance(leadingText), 0);
    QTest::mousePress(box->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(box->viewport(), to);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, Qt::NoModifier, to);
}

// The middle of each side of a frame's rectangle and the step that goes inwards from there:
// where a test reads the frame's rings.
struct FrameSide {
    const char *name;
    QPoint start;
    QPoint inwards;
};

inline std::array<FrameSide, 4> frameSides(const QRect &frame)
{
    const QPoint middle = frame.center();
    return {{
        {"left", {frame.left(), middle.y()}, {1, 0}},
        {"right", {frame.right(), middle.y()}, {-1, 0}},
        {"top", {middle.x(), frame.top()}, {0, 1}},
        {"bottom", {middle.x(), frame.bottom()}, {0, -1}},
    }};
}

// A push button pressed by its access key, or by a screen reader, shows itself down and clicks
// a tenth of a second later: waits until no button of any window is down, however slow the
// machine. False when one stays down.
inline bool waitForDelayedClicks(int timeoutMs = 5000)
{
    const auto anyButtonDown = [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
                if (button->isDown())
                    return true;
        return false;
    };
    const bool up = QTest::qWaitFor([&] { return !anyButtonDown(); }, timeoutMs);
    QCoreApplication::processEvents();
    return up;
}

// Shows `window` and waits until it is the active window, so focus changes are observable.
inline bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Watches for the next modal window: one that opens after the watch starts (a message box
// of an open modal window, say). Once one is open, `handle` runs on it; a modal window the
// handler leaves open is closed afterwards. At the time-out the watch stops and closes any
// modal window still open, so a test can never hang on one; handled() then stays false and
// the test fails on it:
//
//     guitest::ModalWatch watch([](QWidget *dialog) { ... inspect ... });
//     QTest::mouseClick(button, Qt::LeftButton); // opens the modal window and returns when it closes
//     QVERIFY(watch.handled());
class ModalWatch
{
public:
    explicit ModalWatch(std::function<void(QWidget *)> handle, int timeoutMs = 5000)
        : m_state(std::make_shared<State>())
    {
        m_state->handle = std::move(handle);
        m_state->timeoutMs = timeoutMs;
        m_state->alreadyOpen = QApplication::activeModalWidget();
        m_state->clock.start();
        m_state->poll.setInterval(10);
        QObject::connect(&m_state->poll, &QTimer::timeout, [state = std::weak_ptr<State>(m_state)] {
            if (const auto s = state.lock())
                s->check();
        });
        m_state->poll.start();
    }

    bool handled() const { return m_state->handled; }
    bool timedOut() const { return m_state->timedOut; }

private:
    struct State {
        std::function<void(QWidget *)> handle;
        int timeoutMs = 0;
        bool handled = false;
        bool timedOut = false;
        QPointer<QWidget> alreadyOpen;
        QElapsedTimer clock;
        QTimer poll;

        void check()
        {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal == alreadyOpen)
                modal = nullptr;
            if (modal && !handled) {
                handled = true;
                const QPointer<QWidget> guard(modal);
                handle(modal);
                dismiss(guard);
                poll.stop();
            } else if (clock.elapsed() > timeoutMs) {
                timedOut = true;
                poll.stop();
                dismiss(modal);
            }
        }

        // Hiding ends a dialog's exec() even when its close handler refuses to close.
        static void dismiss(QWidget *modal)
        {
            if (modal && modal->isVisible())
                modal->close();
            if (modal && modal->isVisible())
                modal->hide();
        }
    };
    std::shared_ptr<State> m_state;
};

} // namespace guitest

Q_DECLARE_METATYPE(guitest::Typing)
