// The legend frame on its own: what the rows say and show, that every caption can be read, and
// which clicks it reports.

#include "elementdata/ElementData.h"
#include "elementdata/SchemeLegends.h"
#include "mainwindow/AppSetup.h"
#include "widgets/Palette.h"
#include "mainwindow/LegendFrame.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ElementData;
using zelmora::LegendFrame;

// Each slot gets a fresh frame from init and loses it in cleanup, so a panel shown by one test is
// never still shown when the next begins.
class TestLegend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The frame is parented to an 800 x 400 canvas that is shown and exposed before any test runs,
    // because isVisible stays false for children of a window that is not shown, and grab needs a
    // window that is on screen.
    void init();
    // Resetting the canvas also deletes the frame, since Qt deletes child widgets with their
    // parent; m_frame dangles until the next init assigns it again.
    void cleanup();

    void startsWithNoPanelShown();
    void onePanelAtATime();
    void rows_data();
    void rows();
    void toolTips();
    void captionsCanBeRead();
    void reportsLeftClicksOnSwatchesAndHeading();

private:
    // Searches the whole tree under the frame by object name and returns null when no label has
    // that name, so callers that dereference the result count on the name existing.
    QLabel *label(const QString &name) const { return m_frame->findChild<QLabel *>(name); }
    // Returns the panel numbers from 0 to kLegendCount - 1 whose pctLeg_ widget is visible, in
    // ascending order; a number with no such widget is skipped rather than reported.
    QList<int> shownPanels() const;

    // Owns the top-level window; m_frame points into it without owning it.
    std::unique_ptr<QWidget> m_canvas;
    LegendFrame *m_frame = nullptr;
};

void TestLegend::init()
{
    m_canvas = std::make_unique<QWidget>();
    m_canvas->resize(800, 400);
    m_frame = new LegendFrame(m_canvas.get());
    m_canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
}

void TestLegend::cleanup() { m_canvas.reset(); }

QList<int> TestLegend::shownPanels() const
{
    QList<int> shown;
    for (int n = 0; n < kLegendCount; ++n) {
        auto *panel = m_frame->findChild<QWidget *>(QStringLiteral("pctLeg_%1").arg(n));
        // isVisible needs every ancestor visible as well, so a page hidden by its stack drops out
        // here even if its own visible flag is set.
        if (panel && panel->isVisible())
            shown.append(n);
    }
    return shown;
}

void TestLegend::startsWithNoPanelShown()
{
    QCOMPARE(m_frame->objectName(), QStringLiteral("frmLegenda"));
    // The expected rectangle is given in twips and converted with the same twipsRect the frame is
    // assumed to use, so the check holds at any screen resolution.
    QCOMPARE(m_frame->geometry(), zelmora::twipsRect(8580, 390, 2325, 3195));
    QCOMPARE(label(QStringLiteral("lblLegenda_63"))->text(), QStringLiteral("Legenda"));
    // Only the heading is up after construction: no legend panel is visible.
    QCOMPARE(shownPanels(), QList<int>{});
}

void TestLegend::onePanelAtATime()
{
    QCOMPARE(kLegendCount, 13); // the eleven class legends, the state at any temperature, the gradients
    for (int n = 0; n < kLegendCount; ++n) {
        // Hiding first makes each pass start from nothing, so the expected list {n} shows that
        // showPanel(n) raises panel n and no other.
        m_frame->hideAllPanels();
        m_frame->showPanel(n);
        QCOMPARE(shownPanels(), QList<int>{n});
    }
    m_frame->hideAllPanels();
    // One past the end and -1 are both out of range and must leave every panel hidden.
    m_frame->showPanel(kLegendCount);
    m_frame->showPanel(-1);
    QCOMPARE(shownPanels(), QList<int>{});
}

void TestLegend::rows_data()
{
    QTest::addColumn<int>("swatch");
    QTest::addColumn<int>("panel");
    // The colour travels as uint so QFETCH can read it back; rows() compares it with toColorValue
    // of a grabbed pixel.
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("caption");
    // Swatch numbers do not follow panel numbers (swatch 4 is on panel 0, swatch 16 on panel 1,
    // swatch 64 on panel 10), so each row pins the parent panel as well as the colour and caption.
    const struct {
        int swatch;
        int panel;
        ColorValue color;
        const char *caption;
    } rows[] = {
        {0, 0, 0xDA8536, "Metais Alcalinos"},
        {1, 0, 0xE8A44F, "Metais Alcalino-Terrosos"},
        {11, 0, 0xFFFFFF, "Hidrogênio"},
        {4, 0, 0xC0C0C0, "Sem dados"},
        {16, 1, 0xD1C9B8, "Baixo Impacto"},
        {51, 2, 0xD1C9B8, "Sem dados"},
        {52, 3, 0x8594EB, "Século 21"},
        {25, 4, 0xEAA76A, "Supercondutores sob pressão"},
        {26, 5, 0x8594EB, "Bloco F"},
        {30, 6, 0x99A8FF, "Cúbica"},
        {31, 6, 0x50EEFF, "Cúb. de Corpo Centrado"},
        {32, 6, 0xE8A44F, "Cúb. de Face Centrada"},
        {33, 6, 0xFF8080, "Diamante"},
        {34, 6, 0xFF5CFF, "Hexagonal"},
        {35, 6, 0x00D189, "Hexagonal Compacta"},
        {36, 6, 0xA57C58, "Monoclínica"},
        {37, 6, 0xE0E0E0, "Ortorrômbica"},
        {38, 6, 0x3EC1C1, "Romboédrica"},
        {39, 6, 0x5E8BAD, "Tetragonal"},
        {40, 6, 0x54668D, "Triclínica"},
        {41, 6, 0x00CCFF, "Trigonal"},
        {44, 7, 0x00CCFF, "0 a 0,65 Å"},
        {61, 8, 0x5E8BAD, "Maior que 232 W/(m·K)"},
        {72, 9, 0x50EEFF, "Usados para fabricação de moedas"},
        {74, 9, 0xE0E0E0, "Não usados"},
        {64, 10, 0x8594EB, "Elementos Transférmios"},
        {80, 11, 0x00D189, "Gasoso"},
        {81, 11, 0xEAA76A, "Líquido"},
        {82, 11, 0x8A68FF, "Sólido"},
        {83, 11, 0xD1C9B8, "Sem dados"},
        {84, 12, 0xD1C9B8, "Sem dados"},
    };
    // Rows are named by swatch number, so a failing row reads, for example, "swatch 25".
    for (const auto &row : rows)
        QTest::addRow("swatch %d", row.swatch)
            << row.swatch << row.panel << uint(row.color) << QString::fromUtf8(row.caption);
}

void TestLegend::rows()
{
    QFETCH(int, swatch);
    QFETCH(int, panel);
    QFETCH(uint, color);
    QFETCH(QString, caption);
    QLabel *swatchLabel = label(QStringLiteral("lblLegenda_%1").arg(swatch));
    // A swatch and its caption share the numeric suffix: lblLegenda_N is the coloured box and
    // lblClass_N its text.
    QLabel *captionLabel = label(QStringLiteral("lblClass_%1").arg(swatch));
    QVERIFY(swatchLabel && captionLabel);
    QCOMPARE(swatchLabel->parentWidget()->objectName(), QStringLiteral("pctLeg_%1").arg(panel));
    QCOMPARE(captionLabel->parentWidget(), swatchLabel->parentWidget());
    QCOMPARE(captionLabel->text(), caption);
    // The caption's top must sit 30 twips below the swatch's top, converted to pixels the same way
    // the layout is assumed to convert it.
    QCOMPARE(captionLabel->y() - swatchLabel->y(), zelmora::twipsToPixels(30));

    // What the frame shows once the panel is up: the class colour inside a single-line border.
    // The panels are pages of one stack, so the swatch reaches the frame only on its own page.
    m_frame->showPanel(panel);
    QVERIFY(swatchLabel->isVisible());
    const QImage shot = m_frame->grab().toImage();
    // On a high-DPI screen the grabbed image has more pixels than the widget has logical pixels,
    // so logical points are scaled by this ratio before reading; with ratio 2 the point (40, 12)
    // is read at (80, 24).
    const qreal scale = shot.devicePixelRatio();
    const QPoint middle = swatchLabel->mapTo(m_frame, swatchLabel->rect().center());
    // Same height as the middle, but at the swatch's first column, where a Box frame draws its
    // left line.
    const QPoint leftEdge(swatchLabel->mapTo(m_frame, QPoint(0, 0)).x(), middle.y());
    QCOMPARE(zelmora::toColorValue(shot.pixelColor(middle * scale)), color);
    QVERIFY(swatchLabel->frameShape() == QFrame::Box);
    QCOMPARE(shot.pixelColor(leftEdge * scale), QColor(Qt::black));
}

void TestLegend::toolTips()
{
    const QString hydrogen =
        QStringLiteral("O H é anômalo e pode ser também considerado como um elemento do grupo 17.");
    // Hydrogen's note is set on both the swatch and its caption, so hovering either shows it.
    QCOMPARE(label(QStringLiteral("lblLegenda_11"))->toolTip(), hydrogen);
    QCOMPARE(label(QStringLiteral("lblClass_11"))->toolTip(), hydrogen);
    QCOMPARE(label(QStringLiteral("lblLegenda_4"))->toolTip(), QStringLiteral("Não possui dados."));
    // Swatches with no note return an empty string rather than a default text.
    QCOMPARE(label(QStringLiteral("lblLegenda_0"))->toolTip(), QString());
}

void TestLegend::captionsCanBeRead()
{
    // Every caption fits its panel and its label, and a two-line caption pushes the next row down.
    // The pages of the stack all take the summary panel's width; the other panels are 2235
    // twips wide, and their captions must keep within that.
    const auto captions = m_frame->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblClass_\\d+$")));
    // Counts every caption on every panel; adding or removing a legend row changes this number.
    QCOMPARE(captions.size(), 71);
    for (const QLabel *caption : captions) {
        const QByteArray name = caption->objectName().toLatin1();
        const QWidget *panel = caption->parentWidget();
        // Caption geometry is relative to its parent panel, so the room starts at (0, 0) and takes
        // that panel's width: 2295 twips for pctLeg_0, 2235 for the rest.
        const int panelWidth = panel->objectName() == QLatin1String("pctLeg_0") ? 2295 : 2235;
        const QRect room(0, 0, zelmora::twipsToPixels(panelWidth), zelmora::twipsToPixels(3015));
        QVERIFY2(room.contains(caption->geometry()), name);
        if (caption->wordWrap()) {
            // For a wrapping label, the height needed at its current width must fit its height; a
            // non-wrapping label must fit its whole size hint.
            QVERIFY2(caption->heightForWidth(caption->width()) <= caption->height(), name);
        } else {
            QVERIFY2(caption->sizeHint().width() <= caption->width(), name);
            QVERIFY2(caption->sizeHint().height() <= caption->height(), name);
        }
    }
    for (const char *name : {"lblClass_25", "lblClass_72", "lblClass_64"}) {
        const QLabel *caption = label(QLatin1String(name));
        // These three captions must really wrap: their needed height is more than one line of
        // their font.
        QVERIFY2(caption->wordWrap() && caption->heightForWidth(caption->width()) > caption->fontMetrics().height(),
                 name);
    }
    // Swatch 74 is the row after caption 72, so its top must lie below the bottom of that two-line
    // caption.
    QVERIFY(label(QStringLiteral("lblLegenda_74"))->y() > label(QStringLiteral("lblClass_72"))->geometry().bottom());
}

void TestLegend::reportsLeftClicksOnSwatchesAndHeading()
{
    // Each swatchClicked emission is recorded with its arguments; the first argument is the
    // clicked label's number.
    QSignalSpy clicks(m_frame, &LegendFrame::swatchClicked);
    m_frame->showPanel(0);
    // Swatch 7 is on panel 0, which must be up for the click to land on a visible label.
    QVERIFY(label(QStringLiteral("lblLegenda_7"))->isVisible());

    QTest::mouseClick(label(QStringLiteral("lblLegenda_7")), Qt::LeftButton);
    // The heading label is not on any panel and reports its own number, 63, the same way.
    QTest::mouseClick(label(QStringLiteral("lblLegenda_63")), Qt::LeftButton);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(0).at(0).toInt(), 7);
    QCOMPARE(clicks.at(1).at(0).toInt(), 63);

    // Not a click: another button, a caption, a press released elsewhere.
    QTest::mouseClick(label(QStringLiteral("lblLegenda_7")), Qt::RightButton);
    QTest::mouseClick(label(QStringLiteral("lblClass_7")), Qt::LeftButton);
    QLabel *swatch = label(QStringLiteral("lblLegenda_8"));
    QTest::mousePress(swatch, Qt::LeftButton);
    // The release lands 5 pixels past the swatch's right edge, so this press and release must not
    // count as a click.
    QTest::mouseRelease(swatch, Qt::LeftButton, Qt::NoModifier, QPoint(swatch->width() + 5, 2));
    QCOMPARE(clicks.size(), 2);
}

// Widgets need a QApplication before the test object builds any; setUpApplication runs first, and
// qExec returns the number of failed test functions.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zelmora::setUpApplication(app);
    TestLegend test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_legend.moc"
