// A table cell draws its caption from kept layouts; it must show exactly what a QLabel in the
// same state shows, whatever it showed before: a layout kept for another caption or type must
// never be drawn.

#include "GuiTest.h"

#include "mainwindow/ElementCell.h"

#include <QPixmap>
#include <QtTest>

using zelmora::ElementCell;

namespace {

constexpr QSize kCellSize(29, 27); // 435 x 405 twips

QImage picture(QWidget &widget, qreal ratio)
{
    QPixmap pixels(widget.size() * ratio);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(Qt::transparent);
    widget.render(&pixels);
    return pixels.toImage();
}

// A plain QLabel in the cell's state, drawn by the style.
QImage labelPicture(const ElementCell &cell, qreal ratio)
{
    QLabel label;
    label.setPalette(cell.palette());
    label.setAutoFillBackground(cell.autoFillBackground());
    label.setFont(cell.font());
    label.setFrameStyle(cell.frameStyle());
    label.setLineWidth(cell.lineWidth());
    label.setAlignment(cell.alignment());
    label.setText(cell.text());
    label.resize(cell.size());
    return picture(label, ratio);
}

} // namespace

class TestElementCell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { guitest::setUpApplication(); }
    void drawsAsLabel_data();
    void drawsAsLabel();
};

void TestElementCell::drawsAsLabel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<qreal>("ratio");

    // Every cell first shows "Fe" and 26 in normal 8-point type, and is painted so.
    QTest::newRow("the same caption again") << "Fe\r\n26" << 8 << false << 1.0;
    QTest::newRow("the same caption in bold") << "Fe\r\n26" << 8 << true << 1.0;
    QTest::newRow("symbol alone") << "Fe" << 12 << false << 1.0;
    QTest::newRow("symbol alone, bold") << "Fe" << 12 << true << 1.0;
    QTest::newRow("another element") << "Og\r\n118" << 8 << false << 1.0;
    QTest::newRow("twice the pixels") << "H\r\n1" << 8 << true << 2.0;
    QTest::newRow("symbol alone, twice the pixels") << "Ts" << 12 << false << 2.0;
    QTest::newRow("wider than the cell") << "WWWWW\r\n1" << 12 << true << 1.0;
    QTest::newRow("third line past the bottom") << "Fe\n26\n55,8\n7" << 12 << false << 1.0;
    QTest::newRow("no caption") << "" << 8 << true << 1.0;
}

void TestElementCell::drawsAsLabel()
{
    QFETCH(QString, caption);
    QFETCH(int, pointSize);
    QFETCH(bool, highlighted);
    QFETCH(qreal, ratio);

    ElementCell cell(25, nullptr);
    cell.resize(kCellSize);
    cell.setColors(0xC0C0FF, 0x000080);
    cell.setText(QStringLiteral("Fe\r\n26"));
    cell.setFontSize(8);
    picture(cell, ratio);

    cell.setText(caption);
    cell.setFontSize(pointSize);
    cell.setHighlighted(highlighted);
    const QImage drawn = picture(cell, ratio);
    QCOMPARE(drawn, labelPicture(cell, ratio));
    QCOMPARE(picture(cell, ratio), drawn); // and again from the kept layout
}

QTEST_MAIN(TestElementCell)
#include "tst_elementcell.moc"
