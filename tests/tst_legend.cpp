// The legend frame on its own: what the rows say, that every caption can be read, that the
// lattice legend shows the lattice colours, and which clicks it reports.

#include "elementdata/LatticeTable.h"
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

class TestLegend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startsWithNoPanelShown();
    void onePanelAtATime();
    void rows_data();
    void rows();
    void latticeLegendShowsTheLatticeColors();
    void toolTips();
    void captionsCanBeRead();
    void reportsLeftClicksOnSwatchesAndHeading();

private:
    QLabel *label(const QString &name) const { return m_frame->findChild<QLabel *>(name); }
    QList<int> shownPanels() const;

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
    for (int n = 0; n <= 10; ++n) {
        auto *panel = m_frame->findChild<QWidget *>(QStringLiteral("pctLeg_%1").arg(n));
        if (panel && panel->isVisible())
            shown.append(n);
    }
    return shown;
}

void TestLegend::startsWithNoPanelShown()
{
    QCOMPARE(m_frame->objectName(), QStringLiteral("frmLegenda"));
    QCOMPARE(m_frame->geometry(), zelmora::twipsRect(8580, 390, 2325, 3195));
    QCOMPARE(label(QStringLiteral("lblLegenda_63"))->text(), QStringLiteral("Legenda"));
    QCOMPARE(shownPanels(), QList<int>{});
}

void TestLegend::onePanelAtATime()
{
    for (int n = 0; n <= 10; ++n) {
        m_frame->hideAllPanels();
        m_frame->showPanel(n);
        QCOMPARE(shownPanels(), QList<int>{n});
    }
    m_frame->hideAllPanels();
    m_frame->showPanel(11);
    m_frame->showPanel(-1);
    QCOMPARE(shownPanels(), QList<int>{});
}

void TestLegend::rows_data()
{
    QTest::addColumn<int>("swatch");
    QTest::addColumn<int>("panel");
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("caption");
    const struct {
        int swatch;
        int panel;
        ColorValue color;
        const char *caption;
    } rows[] = {
        {0, 0, 0xDA8536, "Metais Alcalinos"},
        {1, 0, 0xE8A44F, "Metais Alcalino - Terrosos"},
        {11, 0, 0xFFFFFF, "Hidrogênio"},
        {4, 0, 0xC0C0C0, "Sem dados"},
        {16, 1, 0xD1C9B8, "Baixo Impacto"},
        {51, 2, 0xD1C9B8, "Sem dados"},
        {52, 3, 0x8594EB, "Século 21"},
        {25, 4, 0xEAA76A, "Supercondutores sob pressão"},
        {26, 5, 0x8594EB, "Bloco F"},
        {31, 6, 0x50EEFF, "Cúb. de Corpo Centrado"},
        {44, 7, 0x00CCFF, "0 à  0,65 Å"},
        {61, 8, 0x5E8BAD, "Maior que 232 W/m/K"},
        {72, 9, 0x50EEFF, "Usados para fabricação de moedas"},
        {74, 9, 0xE0E0E0, "Não usados"},
        {64, 10, 0x8594EB, "Elementos Transférmios"},
    };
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
    QLabel *captionLabel = label(QStringLiteral("lblClass_%1").arg(swatch));
    QVERIFY(swatchLabel && captionLabel);
    QCOMPARE(swatchLabel->parentWidget()->objectName(), QStringLiteral("pctLeg_%1").arg(panel));
    QCOMPARE(captionLabel->parentWidget(), swatchLabel->parentWidget());
    QCOMPARE(captionLabel->text(), caption);
    QCOMPARE(captionLabel->y() - swatchLabel->y(), zelmora::twipsToPixels(30));

    // What is painted: the class colour inside a single-line border.
    m_frame->showPanel(panel);
    const QImage shot = swatchLabel->grab().toImage();
    const QPoint middle = swatchLabel->rect().center() * shot.devicePixelRatio();
    QCOMPARE(zelmora::toColorValue(shot.pixelColor(middle)), color);
    QVERIFY(swatchLabel->frameShape() == QFrame::Box);
    QCOMPARE(shot.pixelColor(0, middle.y()), QColor(Qt::black));
}

void TestLegend::latticeLegendShowsTheLatticeColors()
{
    for (const LatticeEntry &lattice : kLattices) {
        QLabel *swatch = label(QStringLiteral("lblLegenda_%1").arg(lattice.swatch));
        QVERIFY(swatch);
        QCOMPARE(swatch->parentWidget()->objectName(), QStringLiteral("pctLeg_6"));
        QCOMPARE(zelmora::toColorValue(swatch->palette().color(QPalette::Window)), lattice.color);
        QCOMPARE(label(QStringLiteral("lblClass_%1").arg(lattice.swatch))->text(),
                 QString::fromUtf8(lattice.caption.data(), qsizetype(lattice.caption.size())));
    }
}

void TestLegend::toolTips()
{
    const QString hydrogen =
        QStringLiteral("O H é anômalo e pode ser também considerado como um elemento do grupo 17.");
    QCOMPARE(label(QStringLiteral("lblLegenda_11"))->toolTip(), hydrogen);
    QCOMPARE(label(QStringLiteral("lblClass_11"))->toolTip(), hydrogen);
    QCOMPARE(label(QStringLiteral("lblLegenda_4"))->toolTip(), QStringLiteral("Não possui dados."));
    QCOMPARE(label(QStringLiteral("lblLegenda_0"))->toolTip(), QString());
}

void TestLegend::captionsCanBeRead()
{
    // Every caption fits its panel and its label, and a two-line caption pushes the next row down.
    const auto captions = m_frame->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblClass_\\d+$")));
    QCOMPARE(captions.size(), 66);
    for (const QLabel *caption : captions) {
        const QByteArray name = caption->objectName().toLatin1();
        QVERIFY2(caption->parentWidget()->rect().contains(caption->geometry()), name);
        if (caption->wordWrap()) {
            QVERIFY2(caption->heightForWidth(caption->width()) <= caption->height(), name);
        } else {
            QVERIFY2(caption->sizeHint().width() <= caption->width(), name);
            QVERIFY2(caption->sizeHint().height() <= caption->height(), name);
        }
    }
    for (const char *name : {"lblClass_25", "lblClass_72", "lblClass_64"}) {
        const QLabel *caption = label(QLatin1String(name));
        QVERIFY2(caption->wordWrap() && caption->heightForWidth(caption->width()) > caption->fontMetrics().height(),
                 name);
    }
    QVERIFY(label(QStringLiteral("lblLegenda_74"))->y() > label(QStringLiteral("lblClass_72"))->geometry().bottom());
}

void TestLegend::reportsLeftClicksOnSwatchesAndHeading()
{
    QSignalSpy clicks(m_frame, &LegendFrame::swatchClicked);
    m_frame->showPanel(0);

    QTest::mouseClick(label(QStringLiteral("lblLegenda_7")), Qt::LeftButton);
    QTest::mouseClick(label(QStringLiteral("lblLegenda_63")), Qt::LeftButton);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(0).at(0).toInt(), 7);
    QCOMPARE(clicks.at(1).at(0).toInt(), 63);

    // Not a click: another button, a caption, a press released elsewhere.
    QTest::mouseClick(label(QStringLiteral("lblLegenda_7")), Qt::RightButton);
    QTest::mouseClick(label(QStringLiteral("lblClass_7")), Qt::LeftButton);
    QLabel *swatch = label(QStringLiteral("lblLegenda_8"));
    QTest::mousePress(swatch, Qt::LeftButton);
    QTest::mouseRelease(swatch, Qt::LeftButton, Qt::NoModifier, QPoint(swatch->width() + 5, 2));
    QCOMPARE(clicks.size(), 2);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zelmora::setUpApplication(app);
    TestLegend test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_legend.moc"
