// The table widget on its own: the cells it paints (colours, captions exactly as a label draws
// them, the selection mark), crisp at one, one and a half and two times, on any device through
// its paint routine, repainting only what changed; presses, clicks and tool tips by place; and
// indexes out of range.

#include "GuiTest.h"

#include "mainwindow/PeriodicTable.h"
#include "mainwindow/TableGrid.h"
#include "widgets/Palette.h"
#include "widgets/Twips.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <climits>
#include <functional>

using zelmora::PeriodicTable;
using zelmora::toQColor;

Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

constexpr int kIron = 25;
constexpr int kNoMenu = -2; // no menu asked for
constexpr QRgb kCanvas = 0xFF2C3C4C; // the canvas colour 0x4C3C2C as the screen shows it

enum class Route { Widget, PaintRoutine };

QImage widgetPicture(QWidget &widget, qreal ratio)
{
    QPixmap pixels(widget.size() * ratio);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(Qt::transparent);
    widget.render(&pixels);
    return pixels.toImage();
}

QImage tablePicture(PeriodicTable &table, Route route, qreal ratio)
{
    if (route == Route::Widget)
        return widgetPicture(table, ratio);
    QImage image((QSizeF(table.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    table.paint(painter, QRectF(QPointF(), QSizeF(image.size())));
    return image;
}

// The device pixels of a logical rectangle at `ratio`.
QRect devicePixels(const QRect &logical, qreal ratio)
{
    return QRect(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                 QPoint(qRound((logical.right() + 1) * ratio) - 1, qRound((logical.bottom() + 1) * ratio) - 1));
}

// The colours met along a line of pixels, each run once in order: "A B A" for a cell in its gaps.
QList<QRgb> runs(const QImage &image, QPoint from, QPoint step, int count)
{
    QList<QRgb> colors;
    for (int i = 0; i < count; ++i) {
        const QRgb pixel = image.pixel(from + i * step);
        if (colors.isEmpty() || colors.last() != pixel)
            colors.append(pixel);
    }
    return colors;
}

// How many pixels of `color` follow each other from `from` on.
int runLength(const QImage &image, QPoint from, QPoint step, QRgb color)
{
    int length = 0;
    for (QPoint at = from; image.rect().contains(at) && image.pixel(at) == color; at += step)
        ++length;
    return length;
}

// Pixels darker than the cell's colour inside `area`: how much ink the caption has.
int inkIn(const QImage &image, const QRect &area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++ink;
    return ink;
}

// Where the ink of the caption of `area` lies.
QRect inkBounds(const QImage &image, const QRect &area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

Q_DECLARE_METATYPE(Route)

class TestPeriodicTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { guitest::setUpApplication(); }
    void init();

    void startsAsBuilt();
    void cellsArePaintedCrisply_data();
    void cellsArePaintedCrisply();
    void selectionMark_data();
    void selectionMark();
    void captionsDrawAsLabels_data();
    void captionsDrawAsLabels();
    void paintsOnAPrinterSizedImage();
    void pictureLayers();
    void pictureOptions();
    void repaintsOnlyWhatChanged();
    void pressesAndClicks_data();
    void pressesAndClicks();
    void menuFromKeyboard_data();
    void menuFromKeyboard();
    void toolTipsByPlace();
    void indexesOutOfRange_data();
    void indexesOutOfRange();

private:
    std::unique_ptr<QWidget> window; // shown only where a test needs a screen
    PeriodicTable *table = nullptr;
};

// A fresh table the size of the main window's canvas, in the canvas colours, in a window.
void TestPeriodicTable::init()
{
    window = std::make_unique<QWidget>();
    table = new PeriodicTable(window.get());
    table->resize(zelmora::twipsSize(10935, 4485));
    zelmora::paint(table, 0x4C3C2C, 0xFFFFFF);
    window->resize(table->size() + QSize(0, 40));
}

void TestPeriodicTable::startsAsBuilt()
{
    // Iron at group 8, period 4, with its symbol, summary colour and black type.
    QCOMPARE(table->cellRect(kIron), zelmora::twipsRect(3540, 1770, 435, 405));
    QCOMPARE(table->cellText(kIron), QStringLiteral("Fe"));
    QCOMPARE(table->cellBackColor(kIron), 0xFFBB66u);
    QCOMPARE(table->cellTextColor(kIron), 0x000000u);
    QCOMPARE(table->cellTextColor(0), 0x000080u); // hydrogen, a gas
    QCOMPARE(table->cellPointSize(kIron), 8.25);
    QCOMPARE(table->selectedCell(), -1);
    QCOMPARE(table->selectionRect(), QRect());
    for (int i = 0; i < PeriodicTable::kCellCount; ++i) {
        QVERIFY(!table->cellHighlighted(i));
        QCOMPARE(table->cellAt(table->cellRect(i).center()), i);
    }
}

void TestPeriodicTable::cellsArePaintedCrisply_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        QTest::addRow("widget at %gx", ratio) << Route::Widget << ratio;
        QTest::addRow("paint routine at %gx", ratio) << Route::PaintRoutine << ratio;
    }
}

// Across an empty cell, from the gap before it to the gap after it, only the canvas and the
// cell's colour show: no blended pixels at the edges, whatever the scale.
void TestPeriodicTable::cellsArePaintedCrisply()
{
    QFETCH(Route, route);
    QFETCH(qreal, ratio);
    table->setCellText(kIron, QString());
    table->setCellBackColor(kIron, 0x20C0FF);
    const QImage picture = tablePicture(*table, route, ratio);
    const QRgb back = toQColor(0x20C0FF).rgb();
    const QRgb gap = kCanvas;

    const QRect cell = devicePixels(table->cellRect(kIron), ratio);
    const int across = cell.width() + 2;
    const int down = cell.height() + 2;
    QCOMPARE(runs(picture, QPoint(cell.left() - 1, cell.center().y()), QPoint(1, 0), across), (QList<QRgb>{gap, back, gap}));
    QCOMPARE(runs(picture, QPoint(cell.center().x(), cell.top() - 1), QPoint(0, 1), down), (QList<QRgb>{gap, back, gap}));
    // Its neighbour in the period keeps its own colour.
    const QRect next = devicePixels(table->cellRect(kIron + 1), ratio);
    QCOMPARE(picture.pixel(next.left() + 2, next.top() + 2), toQColor(table->cellBackColor(kIron + 1)).rgb());
}

void TestPeriodicTable::selectionMark_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("white");
    QTest::addColumn<int>("black");
    // Two logical pixels of white outside one of black, in whole device pixels.
    QTest::newRow("1x") << 1.0 << 2 << 1;
    QTest::newRow("1.5x") << 1.5 << 3 << 2;
    QTest::newRow("2x") << 2.0 << 4 << 2;
}

// The frame rings the selected cell with white outside black, equally thick on all four
// sides; its caption turns bold; another selection takes both away.
void TestPeriodicTable::selectionMark()
{
    QFETCH(qreal, ratio);
    QFETCH(int, white);
    QFETCH(int, black);
    table->setCellText(kIron, QStringLiteral("Fe\r\n26"));
    const QRect captionArea = devicePixels(table->cellRect(kIron).adjusted(3, 3, -3, -3), ratio);
    const int normalInk = inkIn(widgetPicture(*table, ratio), captionArea);

    table->setSelectedCell(kIron);
    QVERIFY(table->cellHighlighted(kIron));
    QCOMPARE(table->selectionRect(), zelmora::twipsRect(3540 - 10, 1770 - 10, 474, 450));
    const QImage picture = widgetPicture(*table, ratio);
    const QRect frame = devicePixels(table->selectionRect(), ratio);
    for (const guitest::FrameSide &side : guitest::frameSides(frame)) {
        QCOMPARE(runLength(picture, side.start, side.inwards, qRgb(255, 255, 255)), white);
        QCOMPARE(runLength(picture, side.start + white * side.inwards, side.inwards, qRgb(0, 0, 0)), black);
        QVERIFY2(picture.pixel(side.start + (white + black) * side.inwards) != qRgb(0, 0, 0), side.name);
    }
    QVERIFY2(inkIn(picture, captionArea) > normalInk * 5 / 4, "the selected caption is bold");

    table->setSelectedCell(kIron + 1);
    const QImage after = widgetPicture(*table, ratio);
    QCOMPARE(after.pixel(frame.left(), frame.center().y()), kCanvas);
    QCOMPARE(inkIn(after, captionArea), normalInk);
}

void TestPeriodicTable::captionsDrawAsLabels_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<qreal>("ratio");

    // Every cell first shows "Fe" and 26 in normal 8-point type, and is painted so.
    QTest::newRow("the same caption again") << "Fe\r\n26" << 8.25 << false << 1.0;
    QTest::newRow("the same caption in bold") << "Fe\r\n26" << 8.25 << true << 1.0;
    QTest::newRow("symbol alone") << "Fe" << 12.0 << false << 1.0;
    QTest::newRow("symbol alone, bold") << "Fe" << 12.0 << true << 1.0;
    QTest::newRow("another element") << "Og\r\n118" << 8.25 << false << 1.0;
    QTest::newRow("twice the pixels") << "H\r\n1" << 8.25 << true << 2.0;
    QTest::newRow("symbol alone, twice the pixels") << "Ts" << 12.0 << false << 2.0;
    QTest::newRow("wider than the cell") << "WWWWW\r\n1" << 12.0 << true << 1.0;
    QTest::newRow("third line past the bottom") << "Fe\n26\n55,8\n7" << 12.0 << false << 1.0;
    QTest::newRow("no caption") << "" << 8.25 << true << 1.0;
}

// A caption looks exactly as a QLabel in the cell's state draws it, whatever the cell showed
// before: a layout kept for another caption or type is never drawn.
void TestPeriodicTable::captionsDrawAsLabels()
{
    QFETCH(QString, caption);
    QFETCH(qreal, pointSize);
    QFETCH(bool, highlighted);
    QFETCH(qreal, ratio);

    table->setCellText(kIron, QStringLiteral("Fe\r\n26"));
    widgetPicture(*table, ratio);
    table->setCellText(kIron, caption);
    table->setCellPointSize(kIron, pointSize);
    table->setSelectedCell(highlighted ? kIron : -1);

    QLabel label(caption);
    zelmora::paint(&label, table->cellBackColor(kIron), table->cellTextColor(kIron));
    QFont font = table->font();
    font.setPointSizeF(pointSize);
    font.setBold(highlighted);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.setFrameStyle(highlighted ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label.resize(table->cellRect(kIron).size());

    // Inside the selected cell's border and the frame over it (the frame is tested apart).
    const int frame = highlighted ? 2 : 0;
    const QRect inside = QRect(QPoint(), label.size()).adjusted(frame, frame, -frame, -frame);
    const QRect cell = devicePixels(table->cellRect(kIron), ratio);
    const QRect compared = devicePixels(inside, ratio);
    const QImage expected = widgetPicture(label, ratio).copy(compared);
    QCOMPARE(widgetPicture(*table, ratio).copy(compared.translated(cell.topLeft())), expected);
    QCOMPARE(widgetPicture(*table, ratio).copy(compared.translated(cell.topLeft())), expected); // kept layout
}

// A printer's resolution is not the screen's: the table painted at its size on paper keeps the
// proportions of the screen, type included.
void TestPeriodicTable::paintsOnAPrinterSizedImage()
{
    constexpr qreal kScale = 1200.0 / 96.0;
    table->setCellText(kIron, QStringLiteral("Fe\r\n26"));
    const QRect cell = table->cellRect(kIron);
    const QRect screenInk = inkBounds(widgetPicture(*table, 1), cell).translated(-cell.topLeft());

    // The part of the paper around iron; the rest of the table is painted outside it.
    QImage paper((QSizeF(cell.size() + QSize(20, 20)) * kScale).toSize(), QImage::Format_RGB32);
    paper.setDotsPerMeterX(47244); // 1200 dots an inch
    paper.setDotsPerMeterY(47244);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    const QPointF tableOrigin = -QPointF(cell.topLeft() - QPoint(10, 10)) * kScale;
    table->paint(painter, QRectF(tableOrigin, QSizeF(table->size()) * kScale));
    painter.end();

    const QRect paperCell = devicePixels(QRect(QPoint(10, 10), cell.size()), kScale);
    const QRect paperInk = inkBounds(paper, paperCell).translated(-paperCell.topLeft());
    QVERIFY(!paperInk.isEmpty());
    // Within a screen pixel, scaled.
    const auto near = [](int actual, qreal expected) { return std::abs(actual - expected) <= 1.5 * kScale; };
    const QString shown = QDebug::toString(paperInk) + QStringLiteral(" for ") + QDebug::toString(screenInk);
    QVERIFY2(near(paperInk.left(), screenInk.left() * kScale), qPrintable(shown));
    QVERIFY2(near(paperInk.top(), screenInk.top() * kScale), qPrintable(shown));
    QVERIFY2(near(paperInk.width(), screenInk.width() * kScale), qPrintable(shown));
    QVERIFY2(near(paperInk.height(), screenInk.height() * kScale), qPrintable(shown));
}

// The paint routine works on a table never shown, at an offset and any scale, paints the
// layers asked for, the controls placed on the table too, and leaves the painter as it was.
void TestPeriodicTable::pictureLayers()
{
    auto *marker = new QLabel(QStringLiteral("*"), table);
    marker->setGeometry(table->cellRect(kIron).translated(0, -60));
    zelmora::paint(marker, 0x00FFFF, 0x000000);
    table->setSelectedCell(kIron);
    QVERIFY(!table->isVisible());

    constexpr qreal kScale = 3;
    const QPoint offset(10, 20);
    QImage image((QSizeF(table->size()) * kScale).toSize() + QSize(offset.x(), offset.y()), QImage::Format_ARGB32);
    const auto at = [&](const QPoint &logical) { return offset + logical * kScale; };
    const QRect cell = table->cellRect(kIron);
    const QPoint cellInside = cell.topLeft() + QPoint(3, cell.height() / 2);
    const QPoint frameSide(table->selectionRect().left(), cell.center().y());
    const QPoint beside(cell.right() + 40, cell.top() - 10);

    for (const PeriodicTable::Layers layers : {PeriodicTable::kPictureLayers, PeriodicTable::Layers(PeriodicTable::Layer::Cells)}) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(3, 3);
        const QTransform before = painter.transform();
        table->paint(painter, QRectF(offset, QSizeF(table->size()) * kScale).translated(-3, -3), layers);
        QCOMPARE(painter.transform(), before);
        painter.end();

        const bool all = layers == PeriodicTable::kPictureLayers;
        QCOMPARE(image.pixel(at(cellInside)), toQColor(table->cellBackColor(kIron)).rgb());
        QCOMPARE(image.pixel(at(frameSide)), all ? qRgb(255, 255, 255) : QColor(Qt::transparent).rgba());
        QCOMPARE(image.pixel(at(beside)), all ? kCanvas : QColor(Qt::transparent).rgba());
        QCOMPARE(image.pixel(at(marker->geometry().topLeft() + QPoint(1, 1))),
                 all ? qRgb(255, 255, 0) : QColor(Qt::transparent).rgba());
    }
}

// A picture for paper: a part of the table mapped onto the target and clipped to it, cells
// filled by the caller, one ink for the captions, the selected cell like any other.
void TestPeriodicTable::pictureOptions()
{
    table->setSelectedCell(kIron);
    table->setCellText(kIron, QStringLiteral("Fe\r\n26"));
    const QRect iron = table->cellRect(kIron);
    QImage image(iron.size() * 4, QImage::Format_ARGB32);
    const QRectF target(QPointF(), QSizeF(image.size()));
    const auto picture = [&](const PeriodicTable::PictureOptions &options) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        table->paint(painter, target, options);
        return image.copy();
    };

    PeriodicTable::PictureOptions plain;
    plain.layers = PeriodicTable::Layer::Cells;
    plain.source = iron;
    plain.markSelectedCell = false;
    const QImage unmarked = picture(plain);
    const QRgb back = toQColor(table->cellBackColor(kIron)).rgb();
    for (const QPoint corner : {QPoint(1, 1), QPoint(image.width() - 2, image.height() - 2)})
        QCOMPARE(unmarked.pixel(corner), back); // no neighbour, no border
    table->setSelectedCell(-1);
    QCOMPARE(picture(plain), unmarked);

    QList<int> filled;
    PeriodicTable::PictureOptions patterned = plain;
    patterned.fillCell = [&](QPainter &painter, const QRectF &cell, int index) {
        QCOMPARE(cell, QRectF(table->cellRect(index)));
        filled << index;
        painter.fillRect(cell, Qt::green);
    };
    patterned.captionColor = QColor(Qt::red);
    const QImage ink = picture(patterned);
    QCOMPARE(filled, QList<int>{kIron}); // only the cells in the part painted
    QCOMPARE(ink.pixel(1, 1), QColor(Qt::green).rgb());
    bool red = false;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x) {
            const QColor pixel = ink.pixelColor(x, y);
            QVERIFY2(pixel.blue() == 0, "only green and red");
            red = red || pixel == Qt::red;
        }
    QVERIFY(red);
}

// A selection repaints the two cells with their frames, a colour one cell; choosing the
// selected cell again, nothing; a batch, its cells at its end; the keyboard focus, the edge.
void TestPeriodicTable::repaintsOnlyWhatChanged()
{
    auto *elsewhere = new QLineEdit(window.get());
    elsewhere->move(0, table->height());
    QVERIFY(guitest::showActive(window.get()));
    elsewhere->setFocus();
    table->setSelectedCell(0);
    QCoreApplication::processEvents();

    struct PaintRecorder : QObject {
        QRegion painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } recorder;
    table->installEventFilter(&recorder);
    const auto paintedBy = [&](const std::function<void()> &change) {
        recorder.painted = QRegion();
        change();
        QCoreApplication::processEvents();
        return recorder.painted;
    };

    const QRect hydrogenFrame = table->selectionRect();
    QRegion painted = paintedBy([&] { table->setSelectedCell(kIron); });
    QCOMPARE(painted, QRegion(hydrogenFrame) + table->selectionRect());

    painted = paintedBy([&] { table->setCellBackColor(30, 0x123456); });
    QCOMPARE(painted, QRegion(table->cellRect(30)));

    QCOMPARE(paintedBy([&] { table->setSelectedCell(kIron); }), QRegion());
    QCOMPARE(paintedBy([&] { table->setCellBackColor(30, 0x123456); }), QRegion());

    // A batch repaints its cells together, once it ends, and only the cells it changed:
    // neighbours in a row as one rectangle, with the gap between them.
    QRegion paintedDuringBatch;
    painted = paintedBy([&] {
        const PeriodicTable::UpdateBatch batch(*table);
        table->setCellBackColor(61, 0x654321);
        table->setCellBackColor(60, 0x654321);
        table->setCellText(88, QStringLiteral("Ac\r\n89"));
        table->setCellPointSize(2, 12);
        table->setCellBackColor(30, 0x123456);
        QCoreApplication::processEvents();
        paintedDuringBatch = recorder.painted;
    });
    QCOMPARE(paintedDuringBatch, QRegion());
    QCOMPARE(painted, QRegion(table->cellRect(60) | table->cellRect(61)) + table->cellRect(88) + table->cellRect(2));
    QCOMPARE(painted.rectCount(), 3);

    const QRect inner = table->rect().adjusted(2, 2, -2, -2);
    painted = paintedBy([&] { table->setFocus(); });
    QVERIFY(table->hasFocus());
    QCOMPARE(painted, QRegion(table->rect()) - inner);
    painted = paintedBy([&] { elsewhere->setFocus(); });
    QCOMPARE(painted, QRegion(table->rect()) - inner);
}

void TestPeriodicTable::pressesAndClicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("menu"); // the cell the menu is asked for on
    constexpr int kNone = -1;
    const PeriodicTable grid;
    const QPoint iron = grid.cellRect(kIron).center();
    const QPoint cobalt = grid.cellRect(kIron + 1).center();
    const QPoint ironEdge = grid.cellRect(kIron).bottomRight();
    const QPoint gap = grid.cellRect(kIron).topRight() + QPoint(1, 2);
    // Period 6, group 3: the lanthanides' marker stands there, no cell.
    const QPoint marker = zelmora::twipsRect(zelmora::grid::columnLeft(3), zelmora::grid::rowTop(6), 435, 405).center();
    QTest::newRow("left on a cell") << Qt::LeftButton << iron << iron << kIron << kIron << kNoMenu;
    QTest::newRow("left, released on its edge") << Qt::LeftButton << iron << ironEdge << kIron << kIron << kNoMenu;
    QTest::newRow("right presses, the menu at the release") << Qt::RightButton << iron << iron << kIron << kNone
                                                             << kIron;
    QTest::newRow("right, released on another cell") << Qt::RightButton << iron << cobalt << kIron << kNone
                                                      << kIron + 1;
    QTest::newRow("right between two cells") << Qt::RightButton << gap << gap << kNone << kNone << kNone;
    QTest::newRow("middle presses") << Qt::MiddleButton << cobalt << cobalt << kIron + 1 << kNone << kNoMenu;
    QTest::newRow("released on another cell") << Qt::LeftButton << iron << cobalt << kIron << kNone << kNoMenu;
    QTest::newRow("between two cells") << Qt::LeftButton << gap << gap << kNone << kNone << kNoMenu;
    QTest::newRow("where the lanthanides are cut out") << Qt::LeftButton << marker << marker << kNone << kNone
                                                        << kNoMenu;
    QTest::newRow("off the grid") << Qt::LeftButton << QPoint(1, 1) << QPoint(1, 1) << kNone << kNone << kNoMenu;
}

void TestPeriodicTable::pressesAndClicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, pressed);
    QFETCH(int, clicked);
    QFETCH(int, menu);
    QSignalSpy presses(table, &PeriodicTable::cellPressed);
    QSignalSpy clicks(table, &PeriodicTable::cellClicked);
    QList<int> menus;
    qsizetype pressesBeforeMenu = -1;
    connect(table, &PeriodicTable::contextMenuRequested, this, [&](int index, const QPoint &globalPos) {
        menus << index;
        pressesBeforeMenu = presses.size();
        QCOMPARE(globalPos, table->mapToGlobal(releaseAt));
    });
    QTest::mousePress(table, button, Qt::NoModifier, pressAt);
    QTest::mouseRelease(table, button, Qt::NoModifier, releaseAt);
    QCOMPARE(menus, menu == kNoMenu ? QList<int>() : QList<int>{menu});
    if (menu != kNoMenu)
        QCOMPARE(pressesBeforeMenu, presses.size()); // the press has selected before the menu opens
    QCOMPARE(presses.size(), pressed < 0 ? 0 : 1);
    if (pressed >= 0)
        QCOMPARE(presses.first(), (QVariantList{pressed, QVariant::fromValue(button)}));
    QCOMPARE(clicks.size(), clicked < 0 ? 0 : 1);
    if (clicked >= 0)
        QCOMPARE(clicks.first().first().toInt(), clicked);
}

void TestPeriodicTable::menuFromKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("reason"); // -1: the key alone, else a context-menu event of that reason
    QTest::addColumn<bool>("asked");
    QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << -1 << true;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << -1 << true;
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << -1 << false;
    QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier) << -1 << false;
    QTest::newRow("the window system's menu key") << 0 << 0 << int(QContextMenuEvent::Keyboard) << true;
    QTest::newRow("the window system's right press") << 0 << 0 << int(QContextMenuEvent::Mouse) << false;
}

// The keyboard asks for the menu at the selected cell.
void TestPeriodicTable::menuFromKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, reason);
    QFETCH(bool, asked);
    table->setSelectedCell(kIron);
    QSignalSpy menus(table, &PeriodicTable::contextMenuRequested);
    if (reason < 0) {
        QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        const QPoint at(2, 2);
        QContextMenuEvent event(QContextMenuEvent::Reason(reason), at, table->mapToGlobal(at));
        QCoreApplication::sendEvent(table, &event);
        QVERIFY(event.isAccepted()); // the right press's event goes no further either
    }
    QCOMPARE(menus.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(menus.first(), (QVariantList{kIron, table->mapToGlobal(table->cellRect(kIron).center())}));
}

void TestPeriodicTable::toolTipsByPlace()
{
    QVERIFY(guitest::showActive(window.get()));
    table->setCellToolTip(kIron, QStringLiteral("26 - the element"));
    const auto askAt = [&](const QPoint &point) {
        QHelpEvent help(QEvent::ToolTip, point, table->mapToGlobal(point));
        QCoreApplication::sendEvent(table, &help);
    };
    askAt(table->cellRect(kIron).center());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("26 - the element"));
    askAt(table->cellRect(kIron).bottomRight() + QPoint(0, 1)); // the gap below it
    QTRY_VERIFY(!QToolTip::isVisible());
    askAt(table->cellRect(kIron + 1).center()); // a cell with no tip
    QVERIFY(!QToolTip::isVisible());
}

void TestPeriodicTable::indexesOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("118") << 118;
    QTest::newRow("smallest") << INT_MIN;
    QTest::newRow("largest") << INT_MAX;
}

void TestPeriodicTable::indexesOutOfRange()
{
    QFETCH(int, index);
    table->setSelectedCell(kIron);
    table->setCellBackColor(index, 0x123456);
    table->setCellText(index, QStringLiteral("X"));
    table->setCellPointSize(index, 20);
    table->setCellToolTip(index, QStringLiteral("X"));
    if (index != -1)
        table->setSelectedCell(index); // -1 is "no selection"
    table->pressCell(index);

    QCOMPARE(table->cellRect(index), QRect());
    QCOMPARE(table->cellText(index), QString());
    QCOMPARE(table->cellToolTip(index), QString());
    QCOMPARE(table->cellBackColor(index), 0u);
    QCOMPARE(table->cellTextColor(index), 0u);
    QCOMPARE(table->cellHighlighted(index), false);
    QCOMPARE(table->cellPointSize(index), 0.0);
    QCOMPARE(table->cellAccessibleName(index), QString());
    QCOMPARE(table->cellDescription(index), QString());
    QCOMPARE(table->selectedCell(), kIron);
}

QTEST_MAIN(TestPeriodicTable)
#include "tst_periodictable.moc"
