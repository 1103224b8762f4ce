#pragma once

// The pictures drawn for this project, compiled in as SVG (":/pictures/<name>.svg").

#include <QIcon>
#include <QSize>
#include <QString>

namespace zelmora {

// The resource path of a picture.
QString picturePath(const QString &pictureName);

// An icon that draws the picture at whatever size a button asks for.
QIcon pictureIcon(const QString &pictureName);

// The program's icon, drawn once at the sizes window managers ask for (an SVG icon would be
// parsed and drawn again for every size when a window is first shown). The main window
// carries it; every other window copies it from there.
QIcon renderedWindowIcon();

} // namespace zelmora
