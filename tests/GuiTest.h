#pragma once

// Helpers shared by the GUI suites: application set-up, finding controls by the names they
// carry, a window that has the keyboard focus, and reaching a modal window without hanging.

#include "mainwindow/AppSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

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

// Shows `window` and waits until it is the active window, so focus changes are observable.
inline bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Watches for the next modal window. Once one is open, `handle` runs on it; a modal window
// the handler leaves open is closed afterwards. At the time-out the watch stops and closes any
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
        QElapsedTimer clock;
        QTimer poll;

        void check()
        {
            QWidget *modal = QApplication::activeModalWidget();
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
