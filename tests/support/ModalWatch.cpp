/*
 * Polls every 10 ms for a newly active modal widget, passes it to the handler, then closes or
 * hides it. All state sits in a shared State. The timer callback holds only a weak pointer to it,
 * so the callback does nothing once every copy of the watch is gone. The widget that is modal at
 * construction is put in passed first, so it is never taken.
 */
#include "ModalWatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace guitest {

struct ModalWatch::State {
    std::function<void(QWidget *)> handle;
    int timeoutMs = 0;
    bool every = false;
    int handled = 0;
    bool timedOut = false;
    QList<QPointer<QWidget>> passed; // open when the watch started, and those handled
    QElapsedTimer clock;
    QTimer poll;

    void check()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A watch for the next window takes only one modal. Later ones fall through to the
        // time-out branch, which cannot run because the timer has stopped.
        if (passed.contains(modal) || (!every && handled > 0))
            modal = nullptr;
        if (modal) {
            ++handled;
            passed.append(modal);
            const QPointer<QWidget> guard(modal);
            // The guard becomes null if the handler deletes the dialog, so dismiss is then skipped
            // instead of touching a freed widget.
            handle(modal);
            dismiss(guard);
            if (!every)
                poll.stop();
        } else if (!every && clock.elapsed() > timeoutMs) {
            timedOut = true;
            poll.stop();
            dismiss(QApplication::activeModalWidget());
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

ModalWatch::ModalWatch(std::function<void(QWidget *)> handle, int timeoutMs)
    : ModalWatch(std::move(handle), timeoutMs, false)
{
}

ModalWatch ModalWatch::every(std::function<void(QWidget *)> handle) { return {std::move(handle), 0, true}; }

ModalWatch::ModalWatch(std::function<void(QWidget *)> handle, int timeoutMs, bool every)
    : m_state(std::make_shared<State>())
{
    m_state->handle = std::move(handle);
    m_state->timeoutMs = timeoutMs;
    m_state->every = every;
    m_state->passed.append(QApplication::activeModalWidget());
    m_state->clock.start();
    m_state->poll.setInterval(10);
    QObject::connect(&m_state->poll, &QTimer::timeout, [state = std::weak_ptr<State>(m_state)] {
        if (const auto s = state.lock())
            s->check();
    });
    m_state->poll.start();
}

bool ModalWatch::handled() const { return m_state->handled > 0; }

int ModalWatch::handledCount() const { return m_state->handled; }

bool ModalWatch::timedOut() const { return m_state->timedOut; }

} // namespace guitest
