#pragma once

// Colours are written as 0x00BBGGRR values (red in the low byte), as the colour tables hold
// them; Qt wants QColor. Every palette change of the windows goes through setColors().

#include "elementdata/ElementData.h"

#include <QColor>
#include <QPalette>

#include <initializer_list>
#include <utility>

class QWidget;

namespace zelmora {

using ElementData::ColorValue;

inline QColor toQColor(ColorValue bgr)
{
    return QColor(int(bgr & 0xFFu), int((bgr >> 8) & 0xFFu), int((bgr >> 16) & 0xFFu));
}

inline ColorValue toColorValue(const QColor &color)
{
    return ColorValue(color.red()) | (ColorValue(color.green()) << 8) | (ColorValue(color.blue()) << 16);
}

// The grey a colour prints as in black and white: of the same lightness.
inline QColor greyOf(const QColor &color)
{
    const int grey = qGray(color.rgb());
    return QColor(grey, grey, grey);
}

using ColorRoles = std::initializer_list<std::pair<QPalette::ColorRole, ColorValue>>;

// Sets the given roles of the widget's palette in one change.
void setColors(QWidget *widget, ColorRoles roles);

// Back colour painted behind the widget (Window) and text colour (WindowText): labels, panels.
void paint(QWidget *widget, ColorValue back, ColorValue text);

// Back (Base) and text (Text) colour of a text box.
void paintTextBox(QWidget *widget, ColorValue back, ColorValue text);

} // namespace zelmora
