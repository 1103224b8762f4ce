#pragma once

// The pictures as the build renders them (tools/render_pictures): premultiplied ARGB, one
// entry per picture and pixel size, at one and two times the size the windows show.

#include <cstdint>
#include <span>

namespace zelmora::prerendered {

struct Picture {
    const char *name;
    int width;
    int height;
    const std::uint32_t *pixels;
};

std::span<const Picture> pictures();

} // namespace zelmora::prerendered
