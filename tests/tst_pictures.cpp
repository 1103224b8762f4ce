#include "widgets/Pictures.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

// Pictures whose drawn size is set by the layout they fill, in pixels.
struct PictureSize
{
    const char *name;
    QSize size;
};

const PictureSize pictureSizes[] = {
    {"icon", {64, 64}},
    {"top-strip", {729, 20}},
    {"background", {757, 585}},
    {"logo", {98, 75}},
    {"element-previous", {20, 16}},
    {"element-next", {20, 16}},
    {"scheme-previous", {23, 19}},
    {"scheme-next", {23, 19}},
    {"search", {16, 16}},
};

QImage render(QSvgRenderer &renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

qsizetype paintedPixels(const QImage &image)
{
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 0)
                ++count;
    }
    return count;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyResourcePictureIsListed()
    {
        QStringList listed;
        for (const auto &picture : pictureSizes)
            listed << QString::fromLatin1(picture.name) + QStringLiteral(".svg");
        QStringList inResources = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
        listed.sort();
        inResources.sort();
        QCOMPARE(inResources, listed);
    }

    void rendersAtOneAndTwoTimes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const auto &picture : pictureSizes)
            QTest::newRow(picture.name) << QString::fromLatin1(picture.name) << picture.size;
    }

    void rendersAtOneAndTwoTimes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);

        QSvgRenderer renderer(zelmora::picturePath(name));
        QVERIFY2(renderer.isValid(), qPrintable(zelmora::picturePath(name)));
        QCOMPARE(renderer.defaultSize(), size);

        const qsizetype atOne = paintedPixels(render(renderer, size));
        const qsizetype atTwo = paintedPixels(render(renderer, size * 2));
        QVERIFY(atOne > 0);
        // Drawn as vectors, the picture covers about four times the pixels at twice the size.
        QVERIFY2(atTwo > 3 * atOne && atTwo < 5 * atOne,
                 qPrintable(QStringLiteral("%1 at 1x, %2 at 2x").arg(atOne).arg(atTwo)));
    }

    void iconHasSmallAndLargeSizes()
    {
        const QIcon icon = zelmora::pictureIcon(QStringLiteral("icon"));
        QVERIFY(!icon.isNull());
        for (int side : {16, 32, 256}) {
            const QPixmap pixmap = icon.pixmap(side, side);
            QCOMPARE(pixmap.size(), QSize(side, side));
            QVERIFY(paintedPixels(pixmap.toImage().convertToFormat(QImage::Format_ARGB32)) > side * side / 2);
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
