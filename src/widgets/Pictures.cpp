/*
 * Supplies the project's pictures from pixel tables compiled in for fixed sizes, or else from SVG
 * files in the resources. prerenderedPicture looks up an exact name and size and returns a null
 * image on a miss. The icon engine and the window icon build on that lookup and fall back to the
 * SVG only for sizes the tables lack.
 */
#include "widgets/Pictures.h"

#include "widgets/PrerenderedPictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace zelmora {

namespace {

// Sizes the build rendered come from the compiled-in pixels; any other size (a screen scaled
// by 1.5, say) goes to the SVG icon, whose plugin is loaded only then.
class PictureIconEngine final : public QIconEngine
{
public:
    explicit PictureIconEngine(const QString &name)
        : m_name(name)
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QImage image = prerenderedPicture(m_name, size);
        if (image.isNull()) {
            // The SVG icon is built on the first miss and kept for later misses.
            if (m_vector.isNull())
                m_vector = QIcon(picturePath(m_name));
            return m_vector.pixmap(size, mode, state);
        }
        QPixmap picture = QPixmap::fromImage(image);
        // Other modes, such as disabled, are made by the style from the prerendered pixmap using
        // the application's palette.
        if (mode == QIcon::Normal)
            return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rect is in logical pixels, so at ratio 2 a 16 by 16 rect looks up a 32 by 32
        // picture, which drawPixmap fits back into the rect.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

    // Only the name is copied, so a clone loads the SVG again if it needs it.
    QIconEngine *clone() const override { return new PictureIconEngine(m_name); }

private:
    QString m_name;
    QIcon m_vector;
};

} // namespace

QString picturePath(const QString &pictureName) { return QStringLiteral(":/pictures/%1.svg").arg(pictureName); }

QImage prerenderedPicture(const QString &pictureName, QSize pixels)
{
    // Compared as Latin-1 bytes against the names in the table.
    const QByteArray name = pictureName.toLatin1();
    for (const prerendered::Picture &picture : prerendered::pictures())
        if (picture.width == pixels.width() && picture.height == pixels.height() && name == picture.name)
            return QImage(reinterpret_cast<const uchar *>(picture.pixels), picture.width, picture.height,
                          QImage::Format_ARGB32_Premultiplied);
    return QImage();
}

QIcon pictureIcon(const QString &pictureName) { return QIcon(new PictureIconEngine(pictureName)); }

QIcon renderedWindowIcon()
{
    const QIcon drawn = pictureIcon(QStringLiteral("icon"));
    QIcon icon;
    // Pixmaps taken at ratio 1 in three fixed sizes, so the window icon holds only these images.
    for (const int side : {16, 32, 64})
        icon.addPixmap(drawn.pixmap(QSize(side, side), 1.0));
    return icon;
}

} // namespace zelmora
