#pragma once

#include <string>

namespace zelmora {

// The exit status of a program that could not reach the window system.
inline constexpr int kNoWindowSystemExitCode = 2;

// Watches the QApplication constructor. When it cannot reach the window system (no display,
// an X display that does not answer or is mistyped, an unknown or broken platform plugin, a
// Wayland session without Qt's Wayland plugin), Qt would print lines of its own and abort; the
// program says instead, in one sentence on standard error, why no window opens and what to run,
// and exits with kNoWindowSystemExitCode. Meanwhile Qt's messages are held; once the
// application exists they go out as they would have. Create it before the QApplication.
class PlatformStartWatch
{
public:
    PlatformStartWatch();
    ~PlatformStartWatch();

    // The application exists: the held messages go out and the watch ends.
    void started();

    PlatformStartWatch(const PlatformStartWatch &) = delete;
    PlatformStartWatch &operator=(const PlatformStartWatch &) = delete;
};

// Why no window can open in the present environment, and the command that would help,
// naming `program`: one line without its line break.
std::string noWindowSystemSentence(const std::string &program);

// The running program's own path (/usr/bin/zelmora once installed), written so that a shell
// runs it as it stands.
std::string programPathForShell();

} // namespace zelmora
