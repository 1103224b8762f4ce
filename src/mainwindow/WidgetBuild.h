#pragma once

// Small helpers for building the main window's controls at their design places (twips).

#include "elementdata/ElementData.h"

#include <QSize>
#include <QString>

class QFont;
class QLabel;
class QToolButton;
class QWidget;

namespace zelmora::build {

// Places `widget` at a design rectangle given in twips relative to its container.
void place(QWidget *widget, int left, int top, int width, int height);

// Back and text colour through the palette (Window / WindowText); the back colour is painted.
void paint(QWidget *widget, ElementData::ColorValue back, ElementData::ColorValue text);

// A label with its design name and caption at a design rectangle.
QLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
              int height);

// A container with its design name at a design rectangle.
QWidget *container(QWidget *parent, const QString &name, int left, int top, int width, int height);

// A button that shows only one of the project's pictures (":/pictures/<picture>.svg").
QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &picture, QSize pictureSize);

// "MS Sans Serif" (the windows' font) at `pointSize`.
QFont designFont(double pointSize, bool bold = false);

} // namespace zelmora::build
