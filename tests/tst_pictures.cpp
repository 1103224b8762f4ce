// The pictures drawn for this project, at the sizes the main window shows them: each renders
// crisply at one and two times, the step buttons carry their arrows at 23 x 19, and the window
// icon has its sizes painted.

#include "mainwindow/MainWindow.h"
#include "widgets/PanelFrame.h"
#include "widgets/PictureWidget.h"
#include "widgets/Pictures.h"
#include "widgets/PrerenderedPictures.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>

namespace {

// Each picture and the size, in pixels, at which the main window shows it.
struct PictureSize
{
    const char *name;
    QSize size;
};

const PictureSize pictureSizes[] = {
    {"icon", {64, 64}},
    {"top-strip", {729, 20}},
    {"background", {757, 585}},
    {"logo", {98, 77}},
    {"element-previous", {23, 19}},
    {"element-next", {23, 19}},
    {"scheme-previous", {23, 19}},
    {"scheme-next", {23, 19}},
    {"search", {16, 16}},
    {"maker-wordmark", {78, 19}},
};

qsizetype paintedPixels(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qsizetype count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) > 0)
                ++count;
    }
    return count;
}

// The picture drawn from its SVG, antialiased, over the whole image.
QImage renderSvg(const QString &name, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(zelmora::picturePath(name)).render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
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
        QVERIFY2(QSvgRenderer(zelmora::picturePath(name)).isValid(), qPrintable(zelmora::picturePath(name)));

        const qsizetype paintedAtOne = paintedPixels(renderSvg(name, size));
        const qsizetype paintedAtTwo = paintedPixels(renderSvg(name, size * 2));
        QVERIFY(paintedAtOne > 0);
        // Drawn as vectors, the picture covers about four times the pixels at twice the size.
        QVERIFY2(paintedAtTwo > 3 * paintedAtOne && paintedAtTwo < 5 * paintedAtOne,
                 qPrintable(QStringLiteral("%1 at 1x, %2 at 2x").arg(paintedAtOne).arg(paintedAtTwo)));
    }

    void stepButtonsShowTheirArrows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("previous element") << "cmdA";
        QTest::newRow("next element") << "cmdP";
        QTest::newRow("previous scheme") << "cmdA2";
        QTest::newRow("next scheme") << "cmdP2";
    }

    void stepButtonsShowTheirArrows()
    {
        QFETCH(QString, button);
        MainWindow window;
        const auto *target = window.findChild<QAbstractButton *>(button);
        QVERIFY(target);
        QCOMPARE(target->iconSize(), QSize(23, 19));
        for (const qreal scale : {1.0, 2.0}) {
            const QPixmap arrow = target->icon().pixmap(QSize(23, 19), scale);
            QCOMPARE(arrow.size(), QSize(23, 19) * scale);
            QVERIFY(paintedPixels(arrow.toImage()) > 0);
        }
    }

    // The build's pixels are the SVG's, in the channel order and premultiplication Qt uses.
    void prerenderedPicturesAreTheSvgRendered()
    {
        for (const auto &picture : zelmora::prerendered::pictures()) {
            const QString name = QString::fromLatin1(picture.name);
            if (!QFile::exists(zelmora::picturePath(name)))
                continue; // the style's frame, not a picture of ours
            const QSize size(picture.width, picture.height);
            QVERIFY2(zelmora::prerenderedPicture(name, size) == renderSvg(name, size),
                     qPrintable(QStringLiteral("%1 %2x%3").arg(name).arg(size.width()).arg(size.height())));
        }
    }

    // What the window shows once it opens, and the About window, comes from the build's pixels
    // at one and two times: a changed place or size would bring SVG parsing back to start-up.
    void picturesShownAtStartAreRenderedByTheBuild()
    {
        MainWindow window;
        // The backdrop and the top strip lie outside the window until it is maximised.
        const QStringList drawnLater = {QStringLiteral("imgFundo"), QStringLiteral("pctTopo")};
        const auto pictures = window.findChildren<zelmora::PictureWidget *>();
        QVERIFY(pictures.size() >= 5);
        for (const zelmora::PictureWidget *picture : pictures) {
            if (drawnLater.contains(picture->objectName()))
                continue;
            for (const int scale : {1, 2})
                QVERIFY2(!zelmora::prerenderedPicture(picture->pictureName(), picture->size() * scale).isNull(),
                         qPrintable(picture->objectName()));
        }
        const std::pair<const char *, const char *> buttons[] = {
            {"cmdA", "element-previous"}, {"cmdP", "element-next"}, {"cmdA2", "scheme-previous"},
            {"cmdP2", "scheme-next"},     {"cmdBusca", "search"},
        };
        for (const auto &[buttonName, pictureName] : buttons) {
            const auto *button = window.findChild<QAbstractButton *>(QLatin1String(buttonName));
            QVERIFY2(button, buttonName);
            for (const int scale : {1, 2}) {
                const QImage expected = zelmora::prerenderedPicture(QLatin1String(pictureName), button->iconSize() * scale);
                QVERIFY2(!expected.isNull(), buttonName);
                QImage shown = button->icon().pixmap(button->iconSize(), scale).toImage();
                shown.setDevicePixelRatio(1);
                QCOMPARE(shown, expected);
            }
        }
    }

    // The property panels draw their frame themselves; it must stay the style's.
    void panelFrameLooksLikeTheStylesGroupBox()
    {
        QWidget window;
        window.resize(640, 170);
        const QString title = QStringLiteral("Propriedades Gerais");
        QGroupBox plain(title, &window);
        zelmora::PanelFrame panel(title, &window);
        for (QGroupBox *box : {&plain, static_cast<QGroupBox *>(&panel)})
            box->setGeometry(4, 4, 619, 153);
        window.show();
        for (const qreal scale : {1.0, 2.0}) {
            const auto picture = [scale](QWidget &widget) {
                QPixmap pixmap(widget.size() * scale);
                pixmap.setDevicePixelRatio(scale);
                pixmap.fill(Qt::darkBlue);
                widget.render(&pixmap);
                return pixmap.toImage();
            };
            QVERIFY(picture(panel) == picture(plain));
        }
    }

    void windowIconHasItsSizesPainted()
    {
        MainWindow window;
        const QIcon icon = window.windowIcon();
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
        for (const QSize &size : sizes) {
            const QPixmap pixmap = icon.pixmap(size);
            QCOMPARE(pixmap.size(), size);
            QVERIFY(paintedPixels(pixmap.toImage()) > size.width() * size.height() / 2);
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
