/*
 * Builds the main window's controls at design places given in twips, converted through twipsRect,
 * and gives them a name, caption, colours, picture or font. Each builder parents the new widget to
 * the given parent and returns it without showing it.
 */
#include "mainwindow/WidgetBuild.h"

#include "mainwindow/ColorValues.h"
#include "mainwindow/PictureWidget.h"
#include "mainwindow/Twips.h"

#include <QFont>
#include <QLabel>
#include <QToolButton>

namespace zelmora::build {

void place(QWidget *widget, int left, int top, int width, int height)
{
    // Coordinates are relative to the widget's parent, so nested containers add up their offsets.
    widget->setGeometry(twipsRect(left, top, width, height));
}

void paint(QWidget *widget, ElementData::ColorValue back, ElementData::ColorValue text)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, toQColor(back));
    pal.setColor(QPalette::WindowText, toQColor(text));
    widget->setPalette(pal);
    // Without auto-fill a plain widget does not paint its Window colour, and the back colour would
    // not show.
    widget->setAutoFillBackground(true);
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
              int height)
{
    auto *result = new QLabel(caption, parent);
    result->setObjectName(name);
    place(result, left, top, width, height);
    return result;
}

QWidget *container(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *result = new QWidget(parent);
    result->setObjectName(name);
    place(result, left, top, width, height);
    return result;
}

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &picture, QSize pictureSize)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    // The picture name goes to pictureIcon; only the icon is shown, never text.
    button->setIcon(pictureIcon(picture));
    button->setIconSize(pictureSize);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

QFont designFont(double pointSize, bool bold)
{
    // The size is set as a fractional point size, and the bold flag only changes the weight.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace zelmora::build
