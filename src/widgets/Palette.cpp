/*
 * Applies colour-table values to a widget by copying its palette, setting each role and setting
 * the palette back once.
 */
#include "widgets/Palette.h"

#include <QWidget>

namespace zelmora {

void setColors(QWidget *widget, ColorRoles roles)
{
    QPalette pal = widget->palette();
    for (const auto &[role, color] : roles)
        pal.setColor(role, toQColor(color));
    widget->setPalette(pal);
}

void paint(QWidget *widget, ColorValue back, ColorValue text)
{
    setColors(widget, {{QPalette::Window, back}, {QPalette::WindowText, text}});
    // Without it a plain widget leaves its Window colour unpainted.
    widget->setAutoFillBackground(true);
}

void paintTextBox(QWidget *widget, ColorValue back, ColorValue text)
{
    setColors(widget, {{QPalette::Base, back}, {QPalette::Text, text}});
}

} // namespace zelmora
