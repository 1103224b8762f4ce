// The main window's display options and layout: maximising and restoring on a screen of known
// size, the two styles of group labels, the focus rules of their options, keeping the windows
// on top, the symbol toggle and the demo. The offscreen screen is 1024 x 768 pixels, that is
// 15360 x 11520 twips.

#include "GuiTest.h"
#include "MainWindowProbes.h"
#include "TestMain.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/PeriodicTable.h"
#include "widgets/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <random>

using guitest::control;

namespace {

const QStringList kFamilyNames = {"1A", "2A", "3B", "4B", "5B", "6B", "7B", "8B", "8B",
                                  "8B", "1B", "2B", "3A", "4A", "5A", "6A", "7A", "8A"};

QStringList groupNumbers()
{
    QStringList numbers;
    for (int group = 1; group <= 18; ++group)
        numbers << QString::number(group);
    return numbers;
}

enum class Style { Iupac, Families };

} // namespace

Q_DECLARE_METATYPE(Style)

class TestDisplayOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void maximiseAndRestore();
    void keepsThePlaceTheUserGives_data();
    void keepsThePlaceTheUserGives();
    void groupLabelStyles_data();
    void groupLabelStyles();
    void styleOptionsNeverKeepTheFocus();
    void onTopReachesEveryWindow_data();
    void onTopReachesEveryWindow();
    void symbolToggle();

    void demoButtonSwitchesTheTimer();
    void demoStepChoices_data();
    void demoStepChoices();
    void demoStepsKeepTheWindowConsistent();

private:
    QLabel *label(const QString &name) const { return control<QLabel>(window.get(), name); }
    QAbstractButton *button(const QString &name) const { return control<QAbstractButton>(window.get(), name); }
    QWidget *focusAfterEvents() const;
    void runDemoStep() const;
    Style styleShown() const;
    bool symbolsAlone() const;
    int visibleLegend() const;

    std::unique_ptr<MainWindow> window;
    QComboBox *cmbN = nullptr;
    QComboBox *cmbTab = nullptr;
    zelmora::PeriodicTable *pctTabela = nullptr;
};

void TestDisplayOptions::initTestCase()
{
    guitest::setUpApplication();
    window = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(window.get()));
    QCOMPARE(window->screen()->geometry().size(), QSize(1024, 768));
    cmbN = control<QComboBox>(window.get(), QStringLiteral("cmbN"));
    cmbTab = control<QComboBox>(window.get(), QStringLiteral("cmbTab"));
    pctTabela = control<zelmora::PeriodicTable>(window.get(), QStringLiteral("pctTabela"));
    QVERIFY(cmbN && cmbTab && pctTabela);
}

void TestDisplayOptions::cleanupTestCase() { window.reset(); }

// Every test starts from the options as the window opens with them.
void TestDisplayOptions::init()
{
    window->setDemoDraw({});
    if (auto *check = control<QCheckBox>(window.get(), QStringLiteral("chkOnTop")); check->isChecked())
        check->click();
    if (control<QTimer>(window.get(), QStringLiteral("tmp"))->isActive())
        button(QStringLiteral("cmdAni"))->click();
    button(QStringLiteral("optCol_1"))->click();
    if (!pctTabela->cellText(0).contains(QLatin1Char('\n')))
        button(QStringLiteral("cmdSimb1"))->click();
    if (window->isMaximized()) {
        window->showNormal();
        QTRY_VERIFY(!window->isMaximized());
    }
}

QWidget *TestDisplayOptions::focusAfterEvents() const
{
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

void TestDisplayOptions::runDemoStep() const
{
    QVERIFY(QMetaObject::invokeMethod(control<QTimer>(window.get(), QStringLiteral("tmp")), "timeout"));
}

Style TestDisplayOptions::styleShown() const
{
    return control<QRadioButton>(window.get(), QStringLiteral("optCol_0"))->isChecked() ? Style::Families
                                                                                       : Style::Iupac;
}

bool TestDisplayOptions::symbolsAlone() const { return !pctTabela->cellText(0).contains(QLatin1Char('\n')); }

int TestDisplayOptions::visibleLegend() const
{
    const QList<int> shown = guitest::shownLegendPanels(window.get());
    return shown.isEmpty() ? -1 : shown.first();
}

// On a 15360 x 11520 twip screen the table stands centred across and a quarter of the free
// height down, the background picture 210 twips left of it and 200 above; the rest of the
// screen is painted too. Restored, the table is back at Top -300, Left 0 and the window centred.
void TestDisplayOptions::maximiseAndRestore()
{
    QWidget *picTela = control(window.get(), QStringLiteral("picTela"));
    QWidget *imgFundo = control(window.get(), QStringLiteral("imgFundo"));

    window->showMaximized();
    QTRY_VERIFY(window->isMaximized() && window->width() > window->minimumWidth());
    const int left = (15360 - 10935) / 2, top = (11520 - 8355) / 4;
    QCOMPARE(picTela->pos(), QPoint(zelmora::twipsToPixels(left), zelmora::twipsToPixels(top)));
    QCOMPARE(imgFundo->pos(), QPoint(zelmora::twipsToPixels(left - 210), zelmora::twipsToPixels(top - 200)));
    // The screen has room for the table: nothing scrolls, not even for a moment.
    QVERIFY(!window->findChild<QScrollArea *>());

    const QImage shown = window->grab().toImage();
    const QColor fill = shown.pixelColor(shown.width() - 1, shown.height() - 1);
    QCOMPARE(shown.pixelColor(0, 0), fill);
    QVERIFY2(fill.value() < 64, "beyond the background picture the window continues its dark");

    window->showNormal();
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), window->minimumSize());
    QCOMPARE(picTela->pos(), QPoint(0, zelmora::twipsToPixels(-300)));
    const QPoint centre = window->screen()->availableGeometry().center();
    QTRY_VERIFY((window->frameGeometry().center() - centre).manhattanLength() <= 2);
}

// Moved by the user, the window stays there through resize attempts and a minimise; only
// restoring it from maximised or minimised centres it again, as opening does.
void TestDisplayOptions::keepsThePlaceTheUserGives_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("centred");
    QTest::newRow("resized") << "resize" << false;
    QTest::newRow("maximised and restored") << "maximise" << true;
    QTest::newRow("minimised and restored") << "minimise" << true;
}

void TestDisplayOptions::keepsThePlaceTheUserGives()
{
    QFETCH(QString, then);
    QFETCH(bool, centred);
    const QPoint placed(40, 30);
    window->move(placed);
    QTRY_COMPARE(window->pos(), placed);
    const QSize normal = window->size();

    if (then == QLatin1String("resize")) {
        window->resize(normal + QSize(40, 30));
        window->resize(normal - QSize(40, 30));
    } else if (then == QLatin1String("maximise")) {
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        window->showNormal();
    } else {
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        window->showNormal();
    }
    QTRY_VERIFY(window->windowState() == Qt::WindowNoState);
    QTRY_COMPARE(window->size(), normal);
    QCoreApplication::processEvents();
    const QPoint centre = window->screen()->availableGeometry().center();
    if (centred)
        QTRY_VERIFY((window->frameGeometry().center() - centre).manhattanLength() <= 2);
    else
        QCOMPARE(window->pos(), placed);
}

// Clicks on the style options, in order, from the IUPAC style; the label rows that result.
void TestDisplayOptions::groupLabelStyles_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<Style>("expected");
    QTest::newRow("Famílias") << QList<int>{0} << Style::Families;
    QTest::newRow("Famílias, then IUPAC") << QList<int>{0, 1} << Style::Iupac;
    QTest::newRow("IUPAC while in force") << QList<int>{1} << Style::Iupac;
    QTest::newRow("Famílias twice") << QList<int>{0, 0} << Style::Families;
    QTest::newRow("round trip twice") << QList<int>{0, 1, 0, 1} << Style::Iupac;
}

void TestDisplayOptions::groupLabelStyles()
{
    QFETCH(QList<int>, clicks);
    QFETCH(Style, expected);
    for (int option : clicks) {
        pctTabela->setFocus();
        const Style before = styleShown();
        QTest::mouseClick(button(QStringLiteral("optCol_%1").arg(option)), Qt::LeftButton);
        if (styleShown() != before)
            QCOMPARE(focusAfterEvents(), pctTabela);
    }
    const bool families = expected == Style::Families;
    const QStringList nearRow = families ? kFamilyNames : groupNumbers();
    const QStringList topRow = families ? groupNumbers() : kFamilyNames;
    for (int k = 0; k < 18; ++k) {
        QCOMPARE(label(QStringLiteral("lblfamilia_%1").arg(k))->text(), nearRow[k]);
        QCOMPARE(label(QStringLiteral("lblfamilia_%1").arg(k + 18))->text(), topRow[k]);
    }
    QCOMPARE(label(QStringLiteral("lblfamilia_36"))->isVisible(), !families);
    QCOMPARE(label(QStringLiteral("lblfamilia_37"))->isVisible(), families);
    QCOMPARE(label(QStringLiteral("lblfamilia_36"))->text(), QStringLiteral("8B"));
    QCOMPARE(label(QStringLiteral("lblfamilia_37"))->text(), QStringLiteral("|¨¨¨¨¨¨ 8B ¨¨¨¨¨¨|"));
}

// Reaching an option by the keyboard hands the focus on to the search button, so the keyboard
// cannot change the style.
void TestDisplayOptions::styleOptionsNeverKeepTheFocus()
{
    QWidget *search = control(window.get(), QStringLiteral("cmdBusca"));
    for (int option : {0, 1}) {
        pctTabela->setFocus();
        button(QStringLiteral("optCol_%1").arg(option))->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusAfterEvents(), search);
        QCOMPARE(styleShown(), Style::Iupac);
    }
    QVERIFY(!button(QStringLiteral("optCol_0"))->toolTip().isEmpty());
    QCOMPARE(button(QStringLiteral("optCol_0"))->toolTip(), QStringLiteral("Famílias"));
    const QString iupac = button(QStringLiteral("optCol_1"))->toolTip();
    QVERIFY2(iupac.contains(QStringLiteral("1988")) && iupac.endsWith(QStringLiteral(").")), qPrintable(iupac));
}

// "Visível" reaches the main, more-information, report and chart windows, creating those that
// are not loaded yet, hidden; the About window is left alone. The main window stays as it was.
void TestDisplayOptions::onTopReachesEveryWindow_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

void TestDisplayOptions::onTopReachesEveryWindow()
{
    QFETCH(bool, maximised);
    const QStringList secondary = {"frm2", "frm3", "frmNox"};
    for (const QString &name : secondary)
        delete window->findChild<QDialog *>(name);
    if (maximised) {
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized() && window->width() > window->minimumWidth());
    }
    auto *check = control<QCheckBox>(window.get(), QStringLiteral("chkOnTop"));
    QVERIFY(!check->isChecked());
    const auto *about = window->findChild<QDialog *>(QStringLiteral("frmSobre"));
    const Qt::WindowFlags aboutFlags = about->windowFlags();

    for (const bool onTop : {true, false}) {
        const QRect before = window->geometry();
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(check->isChecked(), onTop);
        QCoreApplication::processEvents();
        QVERIFY(window->isVisible());
        QCOMPARE(window->isMaximized(), maximised);
        QCOMPARE(window->geometry(), before);
        QCOMPARE(QApplication::focusWidget(), check);
        QCOMPARE(bool(window->windowFlags() & Qt::WindowStaysOnTopHint), onTop);
        QCOMPARE(bool(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint), onTop);
        for (const QString &name : secondary) {
            auto *dialog = window->findChild<QDialog *>(name);
            QVERIFY2(dialog, qPrintable(name));
            QVERIFY(!dialog->isVisible());
            QCOMPARE(bool(dialog->windowFlags() & Qt::WindowStaysOnTopHint), onTop);
        }
        QCOMPARE(about->windowFlags(), aboutFlags);
    }
}

// Symbols alone at size 12, then symbol and number at size 8 again; the selected cell keeps its
// bold type and border throughout.
void TestDisplayOptions::symbolToggle()
{
    cmbN->setCurrentIndex(25);
    QStringList withNumbers;
    for (int i = 0; i < MainWindow::kCellCount; ++i)
        withNumbers << pctTabela->cellText(i);
    QCOMPARE(withNumbers[0], QStringLiteral("H\r\n1"));
    QCOMPARE(withNumbers[25], QStringLiteral("Fe\r\n26"));
    QCOMPARE(withNumbers[117], QStringLiteral("Og\r\n118"));

    for (const bool alone : {true, false}) {
        control(window.get(), QStringLiteral("txtBusca"))->setFocus();
        QTest::mouseClick(button(QStringLiteral("cmdSimb1")), Qt::LeftButton);
        for (int i = 0; i < MainWindow::kCellCount; ++i) {
            const QString expected = alone ? withNumbers[i].section(QStringLiteral("\r\n"), 0, 0) : withNumbers[i];
            QCOMPARE(pctTabela->cellText(i), expected);
            QCOMPARE(pctTabela->cellPointSize(i), alone ? 12.0 : 8.25);
        }
        QCOMPARE(guitest::highlightedCells(window.get()), QList<int>{25});
        QCOMPARE(pctTabela->selectionRect().center(), pctTabela->cellRect(25).center());
        QCOMPARE(focusAfterEvents(), pctTabela);
    }
}

void TestDisplayOptions::demoButtonSwitchesTheTimer()
{
    auto *timer = control<QTimer>(window.get(), QStringLiteral("tmp"));
    QTest::mouseClick(button(QStringLiteral("cmdAni")), Qt::LeftButton);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 500);

    // A draw that picks an element other than the one shown: the timer's step runs on its own.
    cmbN->setCurrentIndex(0);
    window->setDemoDraw([] { return 0.3; });
    QTRY_COMPARE_WITH_TIMEOUT(cmbN->currentIndex(), 35, 2000); // 117 x 0.3 = 35.1

    QTest::mouseClick(button(QStringLiteral("cmdAni")), Qt::LeftButton);
    QVERIFY(!timer->isActive());
}

// One draw r decides every choice of a step: the nearest integer to N x r, halves to the even
// neighbour; the symbols toggle only for r above one half.
void TestDisplayOptions::demoStepChoices_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<Style>("style");
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<bool>("toggles");
    QTest::addColumn<int>("panel");
    QTest::newRow("0") << 0.0 << Style::Families << 0 << 0 << false << 0;
    QTest::newRow("0.25: 4.5 gives scheme 4") << 0.25 << Style::Families << 29 << 4 << false << 1;
    QTest::newRow("0.5: halves go down to even") << 0.5 << Style::Families << 58 << 9 << false << 2;
    QTest::newRow("0.75: 13.5 gives scheme 14") << 0.75 << Style::Iupac << 88 << 14 << true << 2;
    QTest::newRow("just under 1") << 0.9999 << Style::Iupac << 117 << 18 << true << 3;
}

void TestDisplayOptions::demoStepChoices()
{
    QFETCH(double, r);
    QFETCH(Style, style);
    QFETCH(int, element);
    QFETCH(int, scheme);
    QFETCH(bool, toggles);
    QFETCH(int, panel);
    const bool aloneBefore = symbolsAlone();
    window->setDemoDraw([r] { return r; });
    runDemoStep();
    QCOMPARE(styleShown(), style);
    QCOMPARE(cmbN->currentIndex(), element);
    QCOMPARE(guitest::highlightedCells(window.get()), QList<int>{element});
    QCOMPARE(cmbTab->currentIndex(), scheme);
    QCOMPARE(symbolsAlone(), aloneBefore != toggles);
    QVERIFY(control<QRadioButton>(window.get(), QStringLiteral("optPropriedades_%1").arg(panel))->isChecked());
}

// Many steps with repeatable draws: after each, one highlighted cell and it is the list's
// element, the legend and caption are the scheme's, the scheme is one of the first 19, every
// cell is in the same symbol mode and the group labels match the style option.
void TestDisplayOptions::demoStepsKeepTheWindowConsistent()
{
    // The legend and caption each scheme shows when chosen in the list.
    QList<int> legendOf;
    QStringList captionOf;
    for (int k = 0; k <= 18; ++k) {
        cmbTab->setCurrentIndex(k);
        legendOf << visibleLegend();
        captionOf << window->windowTitle();
    }
    const int summary = cmbTab->findText(QStringLiteral("Propriedades (Resumo)"));
    QVERIFY(summary > 18);

    std::mt19937 generator(20240611);
    window->setDemoDraw([&generator] { return std::uniform_real_distribution<double>(0, 1)(generator); });
    QSet<int> schemesSeen;
    for (int step = 0; step < 300; ++step) {
        runDemoStep();
        const int element = cmbN->currentIndex();
        const int scheme = cmbTab->currentIndex();
        schemesSeen << scheme;
        QVERIFY(scheme >= 0 && scheme <= 18);
        QCOMPARE(guitest::highlightedCells(window.get()), QList<int>{element});
        QCOMPARE(label(QStringLiteral("lblSimb"))->text(), pctTabela->cellText(element).section(QLatin1Char('\r'), 0, 0));
        QCOMPARE(visibleLegend(), legendOf[scheme]);
        QCOMPARE(window->windowTitle(), captionOf[scheme]);
        const bool alone = symbolsAlone();
        for (int i = 0; i < MainWindow::kCellCount; ++i)
            QCOMPARE(!pctTabela->cellText(i).contains(QLatin1Char('\n')), alone);
        const bool families = styleShown() == Style::Families;
        QCOMPARE(label(QStringLiteral("lblfamilia_37"))->isVisible(), families);
        QCOMPARE(label(QStringLiteral("lblfamilia_0"))->text(), families ? QStringLiteral("1A") : QStringLiteral("1"));
    }
    QCOMPARE(schemesSeen.size(), 19);
}

ZELMORA_TEST_MAIN_ON_SCREEN(TestDisplayOptions, "1024x768")

#include "tst_displayoptions.moc"
