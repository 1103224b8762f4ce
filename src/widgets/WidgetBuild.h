#pragma once

// Building controls at their places, given in twips relative to their container, with the
// name the tests find them by as objectName.

#include <QSize>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace zelmora::build {

void place(QWidget *widget, int left, int top, int width, int height);

QLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
              int height);

QWidget *container(QWidget *parent, const QString &name, int left, int top, int width, int height);

// A button that shows only one of the project's pictures, at `pictureSize` pixels.
QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &picture, QSize pictureSize);

} // namespace zelmora::build
