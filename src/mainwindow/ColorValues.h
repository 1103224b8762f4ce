#pragma once

// This program's colour tables hold 0x00BBGGRR values (red in the low byte); Qt wants QColor.

#include "elementdata/ElementData.h"

#include <QColor>

namespace zelmora {

inline QColor toQColor(ElementData::ColorValue bgr)
{
    return QColor(int(bgr & 0xFFu), int((bgr >> 8) & 0xFFu), int((bgr >> 16) & 0xFFu));
}

inline ElementData::ColorValue toColorValue(const QColor &color)
{
    return ElementData::ColorValue(color.red()) | (ElementData::ColorValue(color.green()) << 8)
           | (ElementData::ColorValue(color.blue()) << 16);
}

} // namespace zelmora
