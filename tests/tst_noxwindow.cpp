// The oxidation-number chart window: opened from the main window, its controls and pictures,
// and the copy of the light picture to the clipboard.

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"
#include "widgets/Twips.h"
#include "windows/NoxChart.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QtTest>

#include <memory>

using guitest::control;

// Test cases for the oxidation-number chart window, which the main window's cmdNox button opens as
// a modal dialog.
class TestNoxWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void windowAsOpened();
    void stopsTheDemoAndGivesTheTableTheFocus();
    void pictureColours_data();
    void pictureColours();
    void copyReplacesTheClipboardWithTheLightPicture_data();
    void copyReplacesTheClipboardWithTheLightPicture();
    void altFCloses();

private:
    // Opens the chart with the "Nox" button and runs `inspect` while it is open.
    bool openChart(const std::function<void(QDialog *)> &inspect);

    // Shared by every case; created once and destroyed in cleanupTestCase.
    std::unique_ptr<MainWindow> main;
};

void TestNoxWindow::initTestCase()
{
    guitest::setUpApplication();
    main = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(main.get()));
}

void TestNoxWindow::cleanupTestCase() { main.reset(); }

bool TestNoxWindow::openChart(const std::function<void(QDialog *)> &inspect)
{
    guitest::ModalWatch watch([&](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmNox"));
        // Waits until the chart is the active window, so the access keys sent by later cases
        // (Alt+C, Alt+F) reach it.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        inspect(dialog);
    });
    // Returns whether the watch met the dialog, so a click that opened nothing fails the caller.
    QTest::mouseClick(control<QAbstractButton>(main.get(), QStringLiteral("cmdNox")), Qt::LeftButton);
    return watch.handled();
}

void TestNoxWindow::windowAsOpened()
{
    QVERIFY(openChart([&](QDialog *window) {
        QVERIFY(window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral(" Cátions - Tabela dos Números de Oxidação"));
        // Compares the 16-pixel pictures rather than the icon objects, so the same image passes
        // whichever icon carries it.
        QCOMPARE(window->windowIcon().pixmap(16).toImage(), main->windowIcon().pixmap(16).toImage());
        QCOMPARE(window->size(), zelmora::twipsSize(7065, 7185));
        QCOMPARE(window->palette().color(QPalette::Window), QColor(0x33, 0x44, 0x55));
        QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        QWidget *chart = control(window, QStringLiteral("imgNox"));
        QVERIFY(chart && chart->isVisible());
        // Given in pixels, 455 by 451, which matches the size of the grabbed picture in the
        // "display" row of pictureColours.
        QCOMPARE(chart->geometry(), QRect(8, 8, 455, 451));
        auto *light = control<QLabel>(window, QStringLiteral("imgNOXClara"));
        // The light picture is never shown; it exists only as the source for the copy.
        QVERIFY(light && !light->isVisible());

        // Each pair holds an object name and its caption; the ampersand marks the access keys
        // Alt+C and Alt+F, which later cases press.
        const std::pair<const char *, const char *> buttons[] = {{"cmdCopiar", "&Copiar"}, {"cmdFechar", "&Fechar"}};
        // 2370 + 1185 = 3555 twips, so the second button starts 15 twips after the first one ends;
        // both sit at 6750 twips and end at 7125, inside the 7185-twip window.
        const int lefts[] = {2370, 3570};
        for (int i = 0; i < 2; ++i) {
            auto *button = control<QAbstractButton>(window, QLatin1String(buttons[i].first));
            QVERIFY(button && button->isVisible());
            QCOMPARE(button->text(), QString::fromUtf8(buttons[i].second));
            QCOMPARE(button->geometry(), zelmora::twipsRect(lefts[i], 6750, 1185, 375));
        }
    }));
    // Closing unloads it: the next opening builds it afresh.
    QTRY_VERIFY(!main->findChild<QDialog *>(QStringLiteral("frmNox")));
}

// The demo is started through its own button this time, not by starting the timer directly.
void TestNoxWindow::stopsTheDemoAndGivesTheTableTheFocus()
{
    auto *demo = control<QTimer>(main.get(), QStringLiteral("tmp"));
    QWidget *table = control(main.get(), QStringLiteral("pctTabela"));
    QTest::mouseClick(control<QAbstractButton>(main.get(), QStringLiteral("cmdAni")), Qt::LeftButton);
    QVERIFY(demo->isActive());
    bool stoppedWhileOpen = false;
    QVERIFY(openChart([&](QDialog *) { stoppedWhileOpen = !demo->isActive(); }));
    QVERIFY(stoppedWhileOpen);
    QVERIFY(!demo->isActive());
    // QTRY because the focus reaches the table only after the dialog has closed and its events
    // have been processed.
    QTRY_COMPARE(main->focusWidget(), table);
}

// Background, header row and grid line of both looks, at their 1x sizes. The window's chart is
// read from the screen as shown; the light one from the picture it holds.
void TestNoxWindow::pictureColours_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("header");
    QTest::addColumn<QColor>("grid");
    // The shown chart is 455 by 451, while the light copy below is 455 by 450.
    QTest::newRow("display") << false << QSize(455, 451) << QColor(0x25, 0x35, 0x45) << QColor(0x3A, 0x4A, 0x5A)
                             << QColor(0x77, 0x88, 0x99);
    QTest::newRow("copy") << true << QSize(455, 450) << QColor(Qt::white) << QColor(0xF2, 0xF2, 0xF2)
                          << QColor(0x77, 0x77, 0x77);
}

void TestNoxWindow::pictureColours()
{
    QFETCH(bool, light);
    QFETCH(QSize, size);
    QFETCH(QColor, back);
    QFETCH(QColor, header);
    QFETCH(QColor, grid);
    // Filled while the window is open and checked after it has closed.
    QImage picture;
    QVERIFY(openChart([&](QDialog *window) {
        if (light)
            picture = control<QLabel>(window, QStringLiteral("imgNOXClara"))->pixmap().toImage();
        else
            picture = control(window, QStringLiteral("imgNox"))->grab().toImage();
    }));
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.pixelColor(2, 2), back);                              // the margin
    QCOMPARE(picture.pixelColor(10, 10), header);                          // header row, left of "Nox"
    QCOMPARE(picture.pixelColor(6, 200), grid);                            // the table's left edge
    QCOMPARE(picture.pixelColor(size.width() - 3, size.height() - 3), back); // below the product name
}

// "&Copiar" by a click or by Alt+C: whatever the clipboard held goes, the light picture takes
// its place, and the confirmation comes.
void TestNoxWindow::copyReplacesTheClipboardWithTheLightPicture_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("Alt+C") << true;
}

void TestNoxWindow::copyReplacesTheClipboardWithTheLightPicture()
{
    QFETCH(bool, byKey);
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Three formats are put on the clipboard, so a leftover of any kind shows up in the checks
    // below; setMimeData gives the clipboard ownership of the data.
    auto *previous = new QMimeData;
    previous->setText(QStringLiteral("texto anterior"));
    previous->setHtml(QStringLiteral("<b>anterior</b>"));
    previous->setData(QStringLiteral("application/x-zelmora-test"), "x");
    clipboard->setMimeData(previous);

    QString message, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool confirmed = false;
    QVERIFY(openChart([&](QDialog *window) {
        // A second watch, for the confirmation box that opens from inside the chart's own modal
        // loop.
        guitest::ModalWatch confirmation([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            message = box->text();
            title = box->windowTitle();
            icon = box->icon();
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        });
        if (byKey)
            QTest::keyClick(window, Qt::Key_C, Qt::AltModifier); // an access key animates the click first
        else
            QTest::mouseClick(control<QAbstractButton>(window, QStringLiteral("cmdCopiar")), Qt::LeftButton);
        // Waits until the box has been seen or the watch gives up, so the case ends either way
        // instead of hanging.
        QTRY_VERIFY(confirmation.handled() || confirmation.timedOut());
        // Recorded here and checked outside, because a failed QVERIFY in this lambda would only
        // return from it.
        confirmed = confirmation.handled();
    }));
    QVERIFY(confirmed);
    QCOMPARE(message, QStringLiteral(" Imagem copiada para a área de transferência."));
    QCOMPARE(title, QStringLiteral("Zelmora"));
    QCOMPARE(icon, QMessageBox::Information);

    const QMimeData *now = clipboard->mimeData();
    // After the copy only the image is left: the three earlier formats are gone.
    QVERIFY(now->hasImage());
    QVERIFY(!now->hasText());
    QVERIFY(!now->hasHtml());
    QVERIFY(!now->hasFormat(QStringLiteral("application/x-zelmora-test")));
    // Both sides are converted to RGB32, so a difference in pixel format alone cannot fail the
    // comparison.
    const QImage copied = clipboard->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(455, 450));
    QCOMPARE(copied, zelmora::nox::chartImage(zelmora::nox::kCopyLook).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(copied.pixelColor(2, 2), QColor(Qt::white)); // the light one, not the one shown
}

void TestNoxWindow::altFCloses()
{
    // The QPointer becomes null once the dialog is deleted, which shows it was unloaded and not
    // merely hidden.
    QPointer<QDialog> chart;
    QVERIFY(openChart([&](QDialog *window) {
        chart = window;
        QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        // QTRY because the access key animates the button's click before the window closes.
        QTRY_VERIFY(!window->isVisible());
    }));
    // The deletion happens after the modal loop returns, so the check waits for it.
    QTRY_VERIFY(!chart);
}

// Builds the application and runs the private slots in the order they are declared.
QTEST_MAIN(TestNoxWindow)
#include "tst_noxwindow.moc"
