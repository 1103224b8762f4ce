// Build step: renders the project's SVG pictures at the pixel sizes the windows show them, once
// and twice over, into a C++ source of premultiplied ARGB arrays. The program then shows them
// without parsing SVG or loading a plugin while it starts.
// The style's group-box frame picture is cut down to a nine-patch here too, so that drawing the
// frame needs no image decoding either.
//   render_pictures <out.cpp> <picture dir> (<name:WIDTHxHEIGHT> | <nine-patch:NAME:MARGIN:IMAGE>)...

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>
#include <vector>

namespace {

// As the windows draw them: antialiased, stretched over the whole rectangle.
QImage render(QSvgRenderer &renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The corners (margin x margin) and one pixel of each edge and of the middle: all that a frame
// drawn with qDrawBorderPixmap and these margins reads, when its edges and middle are uniform.
QImage ninePatch(const QImage &source, int margin)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int side = 2 * margin + 1;
    QImage cut(side, side, QImage::Format_ARGB32_Premultiplied);
    const auto sourceIndex = [margin, side](int i, int length) {
        return i <= margin ? i : length - (side - i);
    };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            cut.setPixel(x, y, image.pixel(sourceIndex(x, image.width()), sourceIndex(y, image.height())));
    return cut;
}

struct Rendered {
    QString name;
    QImage image;
};

QString arraySource(const QImage &image, int index)
{
    QString text = QStringLiteral("const std::uint32_t picture%1[] = {").arg(index);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        text += QLatin1Char('\n');
        for (int x = 0; x < image.width(); ++x)
            text += QStringLiteral("0x%1,").arg(line[x], 8, 16, QLatin1Char('0'));
    }
    return text + QStringLiteral("};\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <out.cpp> <picture dir> (<name:WIDTHxHEIGHT> | <nine-patch:NAME:MARGIN:IMAGE>)...\n",
                     argv[0]);
        return 2;
    }
    // The application makes the style's own pictures readable; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QApplication app(appArgc, argv);

    const QRegularExpression sizePattern(QStringLiteral("^([a-z0-9-]+):(\\d+)x(\\d+)$"));
    const QRegularExpression ninePatchPattern(QStringLiteral("^nine-patch:([a-z0-9-]+):(\\d+):(.+)$"));
    std::vector<Rendered> pictures;
    for (int i = 3; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (const QRegularExpressionMatch patch = ninePatchPattern.match(argument); patch.hasMatch()) {
            const QImage source(patch.captured(3));
            if (source.isNull()) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(patch.captured(3)));
                return 1;
            }
            pictures.push_back({patch.captured(1), ninePatch(source, patch.captured(2).toInt())});
            continue;
        }
        const QRegularExpressionMatch match = sizePattern.match(argument);
        if (!match.hasMatch()) {
            std::fprintf(stderr, "bad picture size: %s\n", argv[i]);
            return 2;
        }
        const QString name = match.captured(1);
        QSvgRenderer renderer(QStringLiteral("%1/%2.svg").arg(QString::fromLocal8Bit(argv[2]), name));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot read %s.svg\n", qPrintable(name));
            return 1;
        }
        for (const int scale : {1, 2})
            pictures.push_back(
                {name, render(renderer, QSize(match.captured(2).toInt() * scale, match.captured(3).toInt() * scale))});
    }

    QString arrays;
    QString entries;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Rendered &picture = pictures[i];
        arrays += arraySource(picture.image, int(i));
        entries += QStringLiteral("    {\"%1\", %2, %3, picture%4},\n")
                       .arg(picture.name)
                       .arg(picture.image.width())
                       .arg(picture.image.height())
                       .arg(i);
    }

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const QString source = QStringLiteral("// Generated by render_pictures from src/resources/pictures; do not edit.\n"
                                          "#include \"widgets/PrerenderedPictures.h\"\n\n"
                                          "namespace zelmora::prerendered {\nnamespace {\n%1}\n\n"
                                          "std::span<const Picture> pictures()\n{\n"
                                          "    static constexpr Picture table[] = {\n%2    };\n"
                                          "    return table;\n}\n\n}\n")
                                .arg(arrays, entries);
    out.write(source.toUtf8());
    return 0;
}
