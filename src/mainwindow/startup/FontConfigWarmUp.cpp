#include "mainwindow/startup/FontConfigWarmUp.h"

#include <dlfcn.h>

namespace zelmora {

FontConfigWarmUp::FontConfigWarmUp()
{
    // Looked up rather than linked: the toolkit has loaded fontconfig already, and no build
    // needs its headers for this.
    using InitFunction = int (*)();
    if (const auto init = reinterpret_cast<InitFunction>(dlsym(RTLD_DEFAULT, "FcInit")))
        m_thread = std::thread(init);
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace zelmora
