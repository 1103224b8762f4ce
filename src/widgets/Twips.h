#pragma once

// Positions and sizes of the windows are written in twips (1440 per inch). At 96 dpi that is 15 twips per
// logical pixel; Qt's high-DPI scaling takes it from there. Every conversion goes through here.

#include <QRect>
#include <QSize>

namespace zelmora {

constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    // Round half away from zero, so negative positions mirror positive ones.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Edges are converted, not the size, so neighbours that touch in twips touch in pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return {x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y};
}

inline QSize twipsSize(int width, int height) { return {twipsToPixels(width), twipsToPixels(height)}; }

} // namespace zelmora
