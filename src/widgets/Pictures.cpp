#include "widgets/Pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace zelmora {

namespace {
QPixmap render(QSvgRenderer &renderer, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return picture;
}
} // namespace

QString picturePath(const QString &pictureName) { return QStringLiteral(":/pictures/%1.svg").arg(pictureName); }

QIcon pictureIcon(const QString &pictureName) { return QIcon(picturePath(pictureName)); }

QIcon renderedWindowIcon()
{
    QSvgRenderer renderer(picturePath(QStringLiteral("icon")));
    QIcon icon;
    for (const int side : {16, 32, 64})
        icon.addPixmap(render(renderer, QSize(side, side)));
    return icon;
}

} // namespace zelmora
