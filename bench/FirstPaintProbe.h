#pragma once

// For the start-up benchmark: ends the program right after the first frame of a window has
// been painted, printing the moment (steady clock, nanoseconds) on stdout. The steady clock is
// the system-wide monotonic clock, so the parent that spawned the program can subtract the
// moment it took right before spawning. The moments marked on the way follow, one line each:
// the phase's name, then its moment.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

class FirstPaintProbe : public QObject
{
public:
    // Watches every widget of the application: a window covered by opaque children gets no
    // paint event of its own.
    static void install(QWidget *window)
    {
        QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(window));
    }

    // Notes the moment a phase of start-up ends; `phase` is one word.
    static void mark(const char *phase) { marks().emplace_back(phase, nowNs()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: runs once the whole frame has been painted and flushed.
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", nowNs());
                for (const auto &[phase, ns] : marks())
                    std::printf("%s %lld\n", phase, ns);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;

    static long long nowNs()
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<long long>(std::chrono::nanoseconds(now).count());
    }

    static std::vector<std::pair<const char *, long long>> &marks()
    {
        static std::vector<std::pair<const char *, long long>> all;
        return all;
    }

    bool m_seen = false;
};
