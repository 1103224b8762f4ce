// The handout page of the table, without dialogs: its classes per scheme, its layout on every
// paper (title, table, legend and foot inside the page, each cell where it should be), the
// black-and-white patterns (no two classes alike, each cell like its own class's swatch), the
// captions of the table on paper, and the page written as PDF, SVG and PNG, or not at all.

#include "GuiTest.h"

#include "elementdata/ValueGradients.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/schemes/SchemeTable.h"
#include "mainwindow/TableGrid.h"
#include "mainwindow/printing/TableHandout.h"
#include "mainwindow/printing/TablePrinting.h"
#include "widgets/Palette.h"
#include "widgets/Twips.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace zelmora;
using handout::Ink;

Q_DECLARE_METATYPE(handout::Ink)
Q_DECLARE_METATYPE(TablePrinting::Format)

namespace {

constexpr int kIron = 25;
const QString kOthers = QStringLiteral("Demais elementos");

// A table as the window paints it: symbol and number in every cell, in the colours of a scheme.
class PaintedTable
{
public:
    PaintedTable()
    {
        table.resize(twipsSize(10935, 4485));
        for (int i = 0; i < PeriodicTable::kCellCount; ++i) {
            table.setCellText(i, QString::fromLatin1(grid::kSymbols[std::size_t(i)]) + QStringLiteral("\r\n")
                                     + QString::number(i + 1));
            initial[std::size_t(i)] = grid::startUpBackColor(i);
        }
        table.setSelectedCell(kIron);
    }

    const SchemeRow &paint(const QString &name, double kelvin = 298.15)
    {
        const SchemeRow *scheme = schemeNamed(name);
        if (!scheme)
            qFatal("no scheme %s", qPrintable(name));
        for (int i = 0; i < PeriodicTable::kCellCount; ++i)
            table.setCellBackColor(i, schemeCellColor(*scheme, i, SchemeInputs{initial, kelvin}));
        return *scheme;
    }

    PeriodicTable table;

private:
    CellColors initial{};
};

QPageLayout paper(QPageSize::PageSizeId size, QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(size), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// The whole page at `dpi` on white, and where the paint area lies in it.
struct PagePicture {
    QImage image;
    QRectF area;
};

PagePicture pagePicture(const QPageLayout &layout, int dpi)
{
    PagePicture page{QImage(layout.fullRectPixels(dpi).size(), QImage::Format_RGB32), QRectF(layout.paintRectPixels(dpi))};
    page.image.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.image.setDotsPerMeterY(qRound(dpi / 0.0254));
    page.image.fill(Qt::white);
    return page;
}

void paintOn(PagePicture &picture, const handout::Page &page)
{
    QPainter painter(&picture.image);
    page.paint(painter);
}

// How far apart two pictures of one size are: the mean difference of their grey levels.
double difference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

// Which pattern `region` of the page shows, where pattern-filled `rect` covers it: the one
// that, drawn over `rect` alone, comes nearest.
int patternShown(const QImage &page, const QRectF &rect, const QRect &region, qreal spacing)
{
    const QImage shown = page.copy(region);
    int nearest = -1;
    double least = 1e9;
    for (int k = 0; k < handout::patternCount(); ++k) {
        QImage drawn(region.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        painter.translate(-region.topLeft());
        handout::paintPattern(painter, rect, k, spacing);
        painter.end();
        if (const double d = difference(shown, drawn); d < least) {
            least = d;
            nearest = k;
        }
    }
    return nearest;
}

// Dark pixels of `image` in `area`.
int inkIn(const QImage &image, const QRect &area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 60;
    return ink;
}

bool isWhite(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

class TestHandout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { guitest::setUpApplication(); }

    void classesOfScheme_data();
    void classesOfScheme();
    void pageFitsThePaper_data();
    void pageFitsThePaper();
    void valueGradientPage_data();
    void valueGradientPage();
    void temperatureInTitle_data();
    void temperatureInTitle();
    void patternsDiffer();
    void blackAndWhiteCellsWearTheirClass_data();
    void blackAndWhiteCellsWearTheirClass();
    void captionsOnPaper_data();
    void captionsOnPaper();
    void writesFiles_data();
    void writesFiles();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();
};

// What the legend of the page lists, and how many cells each class has (the scheme tables
// written out: family members, the legend rows that explain a cell, the others last).
void TestHandout::classesOfScheme_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("a family") << "Halogênios" << QStringList{"Halogênios", kOthers} << QList<int>{6, 112};
    QTest::newRow("a family the summary legend names otherwise")
        << "Semimetais (Metaloides) - (ANTIGA)" << QStringList{"Semimetais (Metaloides) - (ANTIGA)", kOthers}
        << QList<int>{8, 110};
    QTest::newRow("a family without legend") << "Carbonoides" << QStringList{"Carbonoides", kOthers}
                                             << QList<int>{6, 112};
    QTest::newRow("summary, 113 among the other metals")
        << "Propriedades (Resumo)"
        << QStringList{"Metais Alcalinos", "Metais Alcalino-Terrosos", "Metais de Transição", "Outros Metais",
                       "Não Metais (Ametais)", "Ametais Calcogênios", "Ametais Halogênios", "Gases Nobres",
                       "Série dos Lantanídeos", "Série dos Actinídeos", "Hidrogênio", "Sem dados"}
        << QList<int>{6, 6, 38, 14, 6, 4, 5, 6, 15, 15, 1, 2};
    QTest::newRow("a legend row no cell needs is left out")
        << "Estado a 25 °C" << QStringList{"Gasoso", "Líquido", "Sólido"} << QList<int>{12, 3, 103};
    QTest::newRow("cells no row explains") << "Supercondutores em Baixas Temperaturas"
                                           << QStringList{"Supercondutores", "Supercondutores sob pressão", kOthers}
                                           << QList<int>{29, 23, 66};
    QTest::newRow("cells of another shade than their swatch")
        << "Metais para Moeda" << QStringList{"Usados para fabricação de moedas", "Não usados"} << QList<int>{4, 114};
    QTest::newRow("the number ramp has no classes") << "Número Atômico" << QStringList{} << QList<int>{};
}

void TestHandout::classesOfScheme()
{
    QFETCH(QString, scheme);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, sizes);
    PaintedTable painted;
    const handout::Content content = handout::makeContent(painted.table, painted.paint(scheme), {});
    QCOMPARE(content.title, scheme);
    QCOMPARE(content.numberRamp, captions.isEmpty());
    QStringList shown;
    QList<int> counted(qsizetype(content.classes.size()), 0);
    for (const handout::CellClass &cellClass : content.classes)
        shown << cellClass.caption;
    for (int i = 0; i < PeriodicTable::kCellCount; ++i) {
        const int k = content.cellClass[std::size_t(i)];
        if (k >= 0) {
            ++counted[k];
            // A class's swatch shows the colour of its first cell.
            if (counted[k] == 1)
                QCOMPARE(content.classes[std::size_t(k)].color, painted.table.cellBackColor(i));
        }
    }
    QCOMPARE(shown, captions);
    QCOMPARE(counted, sizes);
}

void TestHandout::pageFitsThePaper_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<Ink>("ink");
    QTest::newRow("summary, A4 landscape") << "Propriedades (Resumo)" << QPageSize::A4 << QPageLayout::Landscape
                                           << Ink::Colour;
    QTest::newRow("lattice, Letter portrait, black and white")
        << "Rede Cristalina" << QPageSize::Letter << QPageLayout::Portrait << Ink::BlackAndWhite;
    QTest::newRow("number ramp, A5 landscape") << "Número Atômico" << QPageSize::A5 << QPageLayout::Landscape
                                               << Ink::Colour;
    QTest::newRow("halogens, A3 portrait") << "Halogênios" << QPageSize::A3 << QPageLayout::Portrait << Ink::Colour;
    QTest::newRow("conductivity, Legal landscape, black and white")
        << "Condutividade Térmica a 300 K" << QPageSize::Legal << QPageLayout::Landscape << Ink::BlackAndWhite;
    QTest::newRow("the longest name, A6 portrait") << "Supercondutores em Baixas Temperaturas" << QPageSize::A6
                                                   << QPageLayout::Portrait << Ink::Colour;
    QTest::newRow("a gradient, Letter landscape") << "Densidade" << QPageSize::Letter << QPageLayout::Landscape
                                                  << Ink::Colour;
    QTest::newRow("a gradient, A5 portrait, black and white")
        << "1ª Energia de Ionização" << QPageSize::A5 << QPageLayout::Portrait << Ink::BlackAndWhite;
    QTest::newRow("any temperature, A4 portrait") << "Estado a Qualquer Temperatura" << QPageSize::A4
                                                  << QPageLayout::Portrait << Ink::Colour;
}

// Title, table, legend and foot lie inside the paint area and apart; every cell stands in the
// table's place in its colour, every swatch in the legend's; nothing is painted on the margins.
void TestHandout::pageFitsThePaper()
{
    QFETCH(QString, scheme);
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(Ink, ink);
    constexpr int kDpi = 100;
    PaintedTable painted;
    const handout::Content content = handout::makeContent(painted.table, painted.paint(scheme), {});
    PagePicture picture = pagePicture(paper(size, orientation), kDpi);
    const handout::Page page(content, ink, picture.area, picture.image);

    const QList<QRectF> parts{page.titleRect(), page.tableRect(), page.legendRect(), page.footRect()};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QVERIFY2(!parts[i].isEmpty() && picture.area.contains(parts[i]), qPrintable(QString::number(i)));
        for (qsizetype j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!parts[i].intersects(parts[j]), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
    }
    for (int i = 0; i < PeriodicTable::kCellCount; ++i)
        QVERIFY(page.tableRect().contains(page.cellRect(i)));
    for (int k = 0; k < int(content.classes.size()); ++k)
        QVERIFY(page.legendRect().contains(page.swatchRect(k)));
    QCOMPARE(content.numberRamp || content.gradient.has_value(),
             page.legendRect().contains(page.rampRect()) && !page.rampRect().isEmpty());

    paintOn(picture, page);
    const QRect inside = picture.area.toAlignedRect();
    const QRect all = picture.image.rect();
    QVERIFY(isWhite(picture.image, QRect(all.topLeft(), QPoint(all.right(), inside.top() - 1))));
    QVERIFY(isWhite(picture.image, QRect(QPoint(all.left(), inside.bottom() + 1), all.bottomRight())));
    QVERIFY(isWhite(picture.image, QRect(all.topLeft(), QPoint(inside.left() - 1, all.bottom()))));
    QVERIFY(isWhite(picture.image, QRect(QPoint(inside.right() + 1, all.top()), all.bottomRight())));
    QVERIFY(!isWhite(picture.image, page.titleRect().toAlignedRect()));
    QVERIFY(!isWhite(picture.image, page.footRect().toAlignedRect()));
    if (ink == Ink::Colour) {
        for (int i = 0; i < PeriodicTable::kCellCount; ++i) {
            const QRectF cell = page.cellRect(i);
            QCOMPARE(QColor(picture.image.pixel(cell.toAlignedRect().topLeft() + QPoint(3, 3))),
                     toQColor(painted.table.cellBackColor(i)));
        }
    }
}

void TestHandout::valueGradientPage_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<Ink>("ink");
    QTest::newRow("linear, colour") << "Eletronegatividade" << Ink::Colour;
    QTest::newRow("logarithmic, colour") << "Condutividade Elétrica" << Ink::Colour;
    QTest::newRow("linear, black and white") << "Ponto de Fusão" << Ink::BlackAndWhite;
}

// A value scheme's page: the cells with a value belong to no class, those without to "Sem
// dados", and the legend has the colour bar from the map's dark end to its light end (in
// greys, in black and white), its numbers under it and the scale's words beside it.
void TestHandout::valueGradientPage()
{
    QFETCH(QString, scheme);
    QFETCH(Ink, ink);
    PaintedTable painted;
    const SchemeRow &row = painted.paint(scheme);
    const handout::Content content = handout::makeContent(painted.table, row, {});
    QCOMPARE(content.gradient, row.property);
    int withoutValue = 0;
    for (int i = 0; i < PeriodicTable::kCellCount; ++i) {
        const bool hasValue = ElementData::ElementValue(*row.property, std::int16_t(i + 1)).has_value();
        withoutValue += !hasValue;
        QCOMPARE(content.cellClass[std::size_t(i)], hasValue ? -1 : 0);
    }
    QVERIFY(withoutValue > 0);
    QCOMPARE(content.classes.size(), std::size_t(1));
    QCOMPARE(content.classes[0].caption, QStringLiteral("Sem dados"));

    PagePicture picture = pagePicture(paper(QPageSize::A4, QPageLayout::Landscape), 150);
    const handout::Page page(content, ink, picture.area, picture.image);
    paintOn(picture, page);
    const QRectF bar = page.rampRect();
    QVERIFY(page.legendRect().contains(bar));
    // Along the bar's middle, from end to end: the darkest colour first, the lightest last.
    const auto shown = [&](qreal fraction) {
        QList<int> run;
        for (int x = int(bar.left()); x < int(bar.right()); ++x) {
            const QColor c(picture.image.pixel(x, int(bar.top() + bar.height() * 0.3)));
            if (c != Qt::white && c != Qt::black)
                run << x;
        }
        return run.isEmpty() ? QColor() : QColor(picture.image.pixel(run[qsizetype((run.size() - 1) * fraction)],
                                                                     int(bar.top() + bar.height() * 0.3)));
    };
    for (const qreal end : {0.0, 1.0}) {
        QColor expected = toQColor(ElementData::GradientColor(end));
        if (ink == Ink::BlackAndWhite)
            expected = greyOf(expected);
        const QColor found = shown(end);
        QVERIFY2(std::abs(found.red() - expected.red()) + std::abs(found.green() - expected.green())
                         + std::abs(found.blue() - expected.blue()) < 24,
                 qPrintable(found.name() + QStringLiteral(" for ") + expected.name()));
    }
    // The numbers under the bar.
    QVERIFY(inkIn(picture.image, QRectF(bar.left(), bar.center().y(), bar.width(), bar.height() / 2).toAlignedRect()) > 0);
}

void TestHandout::temperatureInTitle_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<QString>("title");
    QTest::newRow("absolute zero") << 0.0 << "Estado a Qualquer Temperatura: 0 K (-273,15 °C)";
    QTest::newRow("room") << 298.15 << "Estado a Qualquer Temperatura: 298,15 K (25 °C)";
    QTest::newRow("hot") << 6000.0 << "Estado a Qualquer Temperatura: 6000 K (5726,85 °C)";
}

// The state at any temperature says which on the page; its classes are the states the cells
// are in, in the legend's order.
void TestHandout::temperatureInTitle()
{
    QFETCH(double, kelvin);
    QFETCH(QString, title);
    PaintedTable painted;
    const handout::Content content = handout::makeContent(
        painted.table, painted.paint(QStringLiteral("Estado a Qualquer Temperatura"), kelvin), {}, kelvin);
    QCOMPARE(content.title, title);
    QStringList order{"Gasoso", "Líquido", "Sólido", "Sem dados"};
    for (const handout::CellClass &cellClass : content.classes) {
        const qsizetype at = order.indexOf(cellClass.caption);
        QVERIFY2(at >= 0, qPrintable(cellClass.caption));
        order = order.mid(at + 1);
    }
    QVERIFY(std::none_of(content.cellClass.begin(), content.cellClass.end(), [](int k) { return k < 0; }));
}

// Each black-and-white fill, drawn alone, differs from every other: by its grey, or by lines or
// dots the other has not.
void TestHandout::patternsDiffer()
{
    QList<QImage> fills;
    for (int k = 0; k < handout::patternCount(); ++k) {
        QImage fill(48, 48, QImage::Format_RGB32);
        fill.fill(Qt::white);
        QPainter painter(&fill);
        handout::paintPattern(painter, QRectF(fill.rect()), k, 8);
        painter.end();
        for (qsizetype j = 0; j < fills.size(); ++j)
            QVERIFY2(difference(fill, fills[j]) > 4, qPrintable(QStringLiteral("%1 and %2").arg(j).arg(k)));
        fills << fill;
    }
}

void TestHandout::blackAndWhiteCellsWearTheirClass_data()
{
    QTest::addColumn<QString>("scheme");
    for (const SchemeRow &scheme : kSchemes)
        if (scheme.source != ColorSource::AtomicNumberRamp)
            QTest::newRow(scheme.name.data()) << schemeName(scheme);
}

// In black and white no two classes of a scheme share a fill, and each cell and each swatch
// shows its class's: beside the caption, a cell looks like that fill more than like any other.
void TestHandout::blackAndWhiteCellsWearTheirClass()
{
    QFETCH(QString, scheme);
    constexpr int kDpi = 200;
    const qreal spacing = handout::kHatchSpacing * kDpi / 25.4;
    PaintedTable painted;
    const handout::Content content = handout::makeContent(painted.table, painted.paint(scheme), {});
    QList<int> patterns;
    for (const handout::CellClass &cellClass : content.classes) {
        QVERIFY2(!patterns.contains(cellClass.pattern), qPrintable(cellClass.caption));
        patterns << cellClass.pattern;
    }

    PagePicture picture = pagePicture(paper(QPageSize::A4, QPageLayout::Landscape), kDpi);
    const handout::Page page(content, Ink::BlackAndWhite, picture.area, picture.image);
    paintOn(picture, page);
    for (int i = 0; i < PeriodicTable::kCellCount; ++i) {
        const QRectF cell = page.cellRect(i);
        // Left of the caption, clear of the outline.
        const QRect strip = QRectF(cell.left() + cell.width() * 0.05, cell.top() + cell.height() * 0.2,
                                   cell.width() * 0.12, cell.height() * 0.6)
                                .toAlignedRect();
        const int k = content.cellClass[std::size_t(i)];
        if (k < 0) { // a value's colour: its grey
            const QColor colour = toQColor(painted.table.cellBackColor(i));
            QCOMPARE(qGray(picture.image.pixel(strip.center())), qGray(colour.rgb()));
            continue;
        }
        const handout::CellClass &own = content.classes[std::size_t(k)];
        QVERIFY2(patternShown(picture.image, cell, strip, spacing) == own.pattern,
                 qPrintable(QStringLiteral("cell %1 is not %2").arg(i + 1).arg(own.caption)));
    }
    for (int k = 0; k < int(content.classes.size()); ++k) {
        const QRectF swatch = page.swatchRect(k);
        const QRect inside = swatch.adjusted(2, 2, -2, -2).toAlignedRect();
        QCOMPARE(patternShown(picture.image, swatch, inside, spacing), content.classes[std::size_t(k)].pattern);
    }
}

void TestHandout::captionsOnPaper_data()
{
    QTest::addColumn<Ink>("ink");
    QTest::newRow("colour") << Ink::Colour;
    QTest::newRow("black and white") << Ink::BlackAndWhite;
}

// A caption on the canvas (white on the screen) is printed in black on the paper; one with a
// box of its own keeps it, grey in black and white, with type that reads on it; a box of the
// canvas's colour hides what it covers under paper white.
void TestHandout::captionsOnPaper()
{
    QFETCH(Ink, ink);
    PaintedTable painted;
    QWidget canvas;
    zelmora::paint(&canvas, 0x4C3C2C, 0xFFFFFF);
    auto *onCanvas = new QLabel(QStringLiteral("18"), &canvas);
    auto *boxed = new QLabel(QStringLiteral("8A"), &canvas);
    auto *covering = new QLabel(QStringLiteral("8B"), &canvas);
    auto *covered = new QLabel(QStringLiteral("XX"), &canvas);
    zelmora::paint(boxed, 0x6B6352, 0xFFFFFF);
    zelmora::paint(covering, 0x4C3C2C, 0xFFFFFF);
    const QRect place(0, 0, 40, 14);
    onCanvas->setGeometry(place.translated(20, 0));
    boxed->setGeometry(place.translated(80, 0));
    covered->setGeometry(place.translated(140, 0));
    covering->setGeometry(place.translated(140, 0));
    for (QLabel *label : {onCanvas, boxed, covered, covering})
        label->setAlignment(Qt::AlignCenter);

    const handout::TableCaption canvasCaption = handout::captionOf(*onCanvas);
    QCOMPARE(canvasCaption.back, std::nullopt);
    QCOMPARE(canvasCaption.textColor, 0xFFFFFFu);
    QCOMPARE(handout::captionOf(*boxed).back, std::optional<ElementData::ColorValue>(0x6B6352));
    QCOMPARE(canvasCaption.rect, place.translated(20, 0));

    const handout::Content content = handout::makeContent(
        painted.table, painted.paint(QStringLiteral("Gases Nobres")),
        {canvasCaption, handout::captionOf(*boxed), handout::captionOf(*covered), handout::captionOf(*covering)});
    PagePicture picture = pagePicture(paper(QPageSize::A4, QPageLayout::Landscape), 150);
    const handout::Page page(content, ink, picture.area, picture.image);
    paintOn(picture, page);

    const auto colours = [&](const QRect &inTable) {
        QSet<QRgb> found;
        const QRect r = page.tableToPage(QRectF(inTable)).toAlignedRect().adjusted(1, 1, -1, -1);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                found << picture.image.pixel(x, y);
        return found;
    };
    const QSet<QRgb> onPaper = colours(onCanvas->geometry());
    QVERIFY(onPaper.contains(qRgb(255, 255, 255)) && onPaper.contains(qRgb(0, 0, 0)));
    const QSet<QRgb> inBox = colours(boxed->geometry());
    const QRgb box = ink == Ink::Colour ? toQColor(0x6B6352).rgb() : qRgb(95, 95, 95);
    QVERIFY2(inBox.contains(box) && inBox.contains(qRgb(255, 255, 255)), "the box and white type on it");
    QVERIFY(!inBox.contains(qRgb(0, 0, 0)));
    const QSet<QRgb> covers = colours(covering->geometry());
    QVERIFY(covers.contains(qRgb(255, 255, 255)) && covers.contains(qRgb(0, 0, 0)));
    QVERIFY(!covers.contains(toQColor(0x4C3C2C).rgb())); // no canvas on paper
}

void TestHandout::writesFiles_data()
{
    QTest::addColumn<TablePrinting::Format>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("PDF") << TablePrinting::Format::Pdf << "tabela.pdf" << "Blocos s, p, d, f";
    QTest::newRow("SVG") << TablePrinting::Format::Svg << "tabela.SVG" << "Blocos s, p, d, f";
    QTest::newRow("SVG, a gradient's bar") << TablePrinting::Format::Svg << "densidade.svg" << "Densidade";
    QTest::newRow("PNG") << TablePrinting::Format::Png << "tabela.png" << "Blocos s, p, d, f";
    QTest::newRow("PNG, a gradient's bar") << TablePrinting::Format::Png << "condutividade.png" << "Condutividade Elétrica";
}

// Each file holds the page: a PDF of one A4 landscape page of vectors, an SVG of vectors whose
// cells show their colours with their captions inside them, a PNG at 300 dpi.
void TestHandout::writesFiles()
{
    QFETCH(TablePrinting::Format, format);
    QFETCH(QString, name);
    QFETCH(QString, scheme);
    QCOMPARE(TablePrinting::formatOf(name), format);
    PaintedTable painted;
    const handout::Content content = handout::makeContent(painted.table, painted.paint(scheme), {});
    const QPageLayout layout = paper(QPageSize::A4, QPageLayout::Landscape);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QCOMPARE(TablePrinting::writePage(path, format, content, Ink::Colour, layout), std::nullopt);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name}); // no temporary file left
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // The page as an image, to compare cells with: PDF is checked by its structure.
    QImage shown;
    QRectF area;
    switch (format) {
    case TablePrinting::Format::Pdf:
        QVERIFY(bytes.startsWith("%PDF-"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
        QVERIFY(bytes.contains("/MediaBox [0 0 841.89") || bytes.contains("/MediaBox [0 0 842"));
        QVERIFY(!bytes.contains("/Subtype /Image"));
        return;
    case TablePrinting::Format::Svg: {
        QVERIFY(!bytes.contains("<image"));
        QSvgRenderer renderer(bytes);
        QVERIFY(renderer.isValid());
        const int dpi = 100;
        PagePicture picture = pagePicture(layout, dpi);
        QPainter painter(&picture.image);
        renderer.render(&painter, QRectF(picture.image.rect()));
        painter.end();
        shown = picture.image;
        area = picture.area;
        break;
    }
    case TablePrinting::Format::Png: {
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        shown = reader.read();
        QCOMPARE(shown.size(), layout.fullRectPixels(TablePrinting::kPictureDpi).size());
        QCOMPARE(qRound(shown.dotsPerMeterX() * 0.0254), TablePrinting::kPictureDpi);
        area = QRectF(layout.paintRectPixels(TablePrinting::kPictureDpi));
        break;
    }
    }
    QImage device(shown.size(), QImage::Format_RGB32);
    device.setDotsPerMeterX(shown.dotsPerMeterX() ? shown.dotsPerMeterX() : qRound(100 / 0.0254));
    device.setDotsPerMeterY(device.dotsPerMeterX());
    const handout::Page page(content, Ink::Colour, area, device);
    for (const int i : {0, kIron, 56, 117}) {
        const QRect cell = page.cellRect(i).toAlignedRect();
        QCOMPARE(QColor(shown.pixel(cell.topLeft() + QPoint(3, 3))), toQColor(painted.table.cellBackColor(i)));
        // The caption has type of its size: ink in the middle, none near the edges.
        const QRect middle = cell.adjusted(cell.width() / 4, cell.height() / 4, -cell.width() / 4, -cell.height() / 4);
        const int band = cell.width() / 12;
        QVERIFY(inkIn(shown, middle) > 0);
        for (const QRect &edge : {QRect(cell.left(), cell.top(), cell.width(), band),
                                  QRect(cell.left(), cell.bottom() - band, cell.width(), band),
                                  QRect(cell.left(), cell.top(), band, cell.height()),
                                  QRect(cell.right() - band, cell.top(), band, cell.height())})
            QVERIFY2(inkIn(shown, edge.adjusted(2, 2, -2, -2)) == 0, qPrintable(QStringLiteral("cell %1").arg(i + 1)));
    }
    // A gradient's numbers stand under its bar, in type that keeps to the legend.
    if (content.gradient) {
        const QRectF bar = page.rampRect();
        QVERIFY(inkIn(shown, QRectF(bar.left(), bar.center().y(), bar.width(), bar.height() / 2).toAlignedRect()) > 0);
        const QRectF legend = page.legendRect();
        const QRectF below(legend.left(), legend.bottom() + 2, legend.width(), page.footRect().top() - legend.bottom() - 4);
        QCOMPARE(inkIn(shown, below.toAlignedRect()), 0);
    }
}

void TestHandout::failedWriteLeavesNoFile_data()
{
    QTest::addColumn<QString>("place"); // under the temporary folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that does not exist") << "nao-existe/tabela.pdf" << "a pasta “%1/nao-existe” não existe";
    QTest::newRow("a folder of that name") << "pasta" << "já existe uma pasta com esse nome";
    QTest::newRow("a file where the folder should be") << "arquivo.txt/tabela.png" << "“%1/arquivo.txt” não é uma pasta";
}

// A file that cannot be written leaves nothing behind and says why in Portuguese.
void TestHandout::failedWriteLeavesNoFile()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("pasta")));
    QFile blocker(folder.filePath(QStringLiteral("arquivo.txt")));
    QVERIFY(blocker.open(QIODevice::WriteOnly) && blocker.write("antes") == 5);
    blocker.close();
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    PaintedTable painted;
    const handout::Content content =
        handout::makeContent(painted.table, painted.paint(QStringLiteral("Propriedades (Resumo)")), {});
    const QString path = folder.filePath(place);
    const std::optional<QString> failure = TablePrinting::writePage(
        path, *TablePrinting::formatOf(path.endsWith(QLatin1String("pasta")) ? QStringLiteral("x.pdf") : path), content,
        Ink::Colour, paper(QPageSize::A4, QPageLayout::Landscape));
    QCOMPARE(failure, reason.contains(QLatin1String("%1")) ? reason.arg(folder.path()) : reason);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QVERIFY(QDir(folder.filePath(QStringLiteral("pasta"))).isEmpty());
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    QCOMPARE(blocker.readAll(), QByteArray("antes"));
}

QTEST_MAIN(TestHandout)
#include "tst_handout.moc"
