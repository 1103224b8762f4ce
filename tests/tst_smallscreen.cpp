// A screen smaller than the window: 640 x 480, or 1280 x 1024 at QT_SCALE_FACTOR=3 (CTest runs
// this suite once for each, the screen named in ZELMORA_TEST_SCREEN). The window fits the
// screen, its view scrolls, Tab brings every control into sight, and maximised the table
// starts at the top left corner with the view scrolling to the rest, never cut.

#include "GuiTest.h"
#include "TestMain.h"

#include "mainwindow/MainWindow.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using guitest::control;

class TestSmallScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void windowFitsTheScreen();
    void tabBringsEveryControlIntoSight();
    void maximisedTableIsNeverCut();

private:
    std::unique_ptr<MainWindow> window;
    QScrollArea *view = nullptr;
};

void TestSmallScreen::initTestCase()
{
    guitest::setUpApplication();
    window = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(window.get()));
    view = window->findChild<QScrollArea *>();
    QVERIFY(view);
    const QSize full = QSize(10935, 8055) / 15;
    QVERIFY2(window->screen()->availableGeometry().width() < full.width(),
             "the screen is meant to be narrower than the window");
}

void TestSmallScreen::cleanupTestCase() { window.reset(); }

void TestSmallScreen::windowFitsTheScreen()
{
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()), qPrintable(QDebug::toString(window->frameGeometry())));
    QCOMPARE(window->minimumSize(), window->size()); // still a fixed border
    // The view scrolls over the whole client area of 10935 x 8055 twips.
    QWidget *content = view->widget();
    QCOMPARE(content->size(), QSize(10935, 8055) / 15);
    QCOMPARE(view->horizontalScrollBar()->maximum(), content->width() - view->viewport()->width());
    QCOMPARE(view->verticalScrollBar()->maximum(), content->height() - view->viewport()->height());
}

// Each control the keyboard reaches is shown once it has the focus: whole where it fits in the
// view, a part of it where it does not (the table, a list or a wide box at three times the
// scale).
void TestSmallScreen::tabBringsEveryControlIntoSight()
{
    QWidget *table = control(window.get(), QStringLiteral("pctTabela"));
    table->setFocus();
    QStringList reached;
    for (int guard = 0; guard < 100; ++guard) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        if (now == table)
            break;
        reached << now->objectName();
        const QRect shown(now->mapTo(view->viewport(), QPoint(0, 0)), now->size());
        const QRect inView = view->viewport()->rect();
        const bool fits = now->width() <= inView.width() && now->height() <= inView.height();
        QVERIFY2(fits ? inView.contains(shown) : inView.intersects(shown), qPrintable(now->objectName()));
    }
    for (const char *name : {"txtBusca", "cmdBusca", "cmdSobre", "cmdFechar", "optPropriedades_0", "imgVelkarn"})
        QVERIFY2(reached.contains(QLatin1String(name)), name);
    QVERIFY(!table->visibleRegion().isEmpty());
}

void TestSmallScreen::maximisedTableIsNeverCut()
{
    QWidget *picTela = control(window.get(), QStringLiteral("picTela"));
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QCOMPARE(picTela->pos(), QPoint(0, 0));
    QVERIFY(window->width() < picTela->width());
    // Scrolled to its ends, the view shows the table's far corner.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    const QPoint farCorner = picTela->mapTo(view->viewport(), QPoint(picTela->width() - 1, picTela->height() - 1));
    QVERIFY2(view->viewport()->rect().contains(farCorner), qPrintable(QDebug::toString(farCorner)));

    window->showNormal();
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), window->minimumSize());
    QCOMPARE(picTela->pos(), QPoint(0, -20));
}

// The offscreen platform reads its screen from a file named in the platform argument; it has
// to be there before the application starts.
ZELMORA_TEST_MAIN_ON_SCREEN(TestSmallScreen, "640x480")

#include "tst_smallscreen.moc"
