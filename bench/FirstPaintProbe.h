#pragma once

// For the start-up benchmark: ends the program right after the first frame of a window has
// been painted, printing the moment (steady clock, nanoseconds) on stdout. The steady clock is
// the system-wide monotonic clock, so the parent that spawned the program can subtract the
// moment it took right before spawning.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

class FirstPaintProbe : public QObject
{
public:
    // Watches every widget of the application: a window covered by opaque children gets no
    // paint event of its own.
    static void install(QWidget *window)
    {
        QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(window));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: runs once the whole frame has been painted and flushed.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
    bool m_seen = false;
};
