#pragma once

#include <cstdio>
#include <string_view>

namespace zelmora {

// The scale factors that give a usable window: from a quarter to eight times.
bool isUsableScaleFactor(std::string_view value);

// A QT_SCALE_FACTOR that is not a usable scale factor (not a number, zero or less, or far too
// large) would give no window at all or one larger than any screen: it is removed, with one
// line on `warnings`, so the program opens at the normal scale. Call before the application
// object exists. An empty value is no scale factor and left alone.
void dropUnusableScaleFactor(std::FILE *warnings = stderr);

} // namespace zelmora
