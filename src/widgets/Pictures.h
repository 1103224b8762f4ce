#pragma once

// The pictures drawn for this project, compiled in as SVG (":/pictures/<name>.svg"). Those the
// windows show at fixed sizes are also rendered by the build at those sizes (one and two
// times), so showing them needs no SVG parsing; other sizes are drawn from the SVG.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

namespace zelmora {

// The resource path of a picture.
QString picturePath(const QString &pictureName);

// The picture as the build rendered it at exactly `pixels` device pixels, or a null image when
// the build made no such size. The image shares the compiled-in pixels.
QImage prerenderedPicture(const QString &pictureName, QSize pixels);

// An icon that draws the picture at whatever size a button asks for.
QIcon pictureIcon(const QString &pictureName);

// The program's icon at the sizes window managers ask for. The main window carries it; every
// other window copies it from there.
QIcon renderedWindowIcon();

} // namespace zelmora
