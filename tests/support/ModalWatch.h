#pragma once

// Reaching a modal window without hanging. A modal window's exec() returns only when it closes,
// so a test reaches it from a timer: the watch polls for modal windows that open after it starts
// (a message box of an open modal window, say), runs `handle` on each one it takes, and closes
// whatever the handler leaves open.
//
//     guitest::ModalWatch watch([](QWidget *dialog) { ... inspect ... });
//     QTest::mouseClick(button, Qt::LeftButton); // opens the modal window and returns when it closes
//     QVERIFY(watch.handled());
//
// The watch for the next window stops at the time-out and closes any modal window still open,
// so a test can never hang on one; handled() then stays false and the test fails on it. The
// watch of every window runs while it lives.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace guitest {

class ModalWatch
{
public:
    // The next modal window.
    explicit ModalWatch(std::function<void(QWidget *)> handle, int timeoutMs = 5000);
    // Every modal window that opens while the watch lives, each handled once; the one open when
    // it starts is left alone.
    static ModalWatch every(std::function<void(QWidget *)> handle);

    bool handled() const;
    int handledCount() const;
    bool timedOut() const;

private:
    struct State;
    ModalWatch(std::function<void(QWidget *)> handle, int timeoutMs, bool every);
    std::shared_ptr<State> m_state;
};

} // namespace guitest
