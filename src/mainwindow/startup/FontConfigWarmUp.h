#pragma once

#include <thread>

namespace zelmora {

// Loads the system's font configuration on a second thread while the program connects to the
// window system. Reading it is the largest single step of start-up, and the window's first
// text would otherwise wait for it; fontconfig keeps one configuration per process, so the
// toolkit then finds it loaded. Where fontconfig is not in use this does nothing.
// Create it before the QApplication; it waits for the thread when it goes.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

private:
    std::thread m_thread;
};

} // namespace zelmora
