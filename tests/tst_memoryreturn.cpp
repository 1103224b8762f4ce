// The pixels of a window that closes or shrinks go back to the system once it has settled, as
// after a secondary window closes or the main window is restored from maximised.

#include "GuiTest.h"
#include "ResidentMemory.h"

#include <QtTest>

#include <memory>

namespace {

// A window of `size` on screen, painted: its backing store is an image of that size.
std::unique_ptr<QWidget> paintedWindow(QSize size)
{
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    window->repaint();
    return window;
}

} // namespace

class TestMemoryReturn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void closedWindow();
    void shrunkWindow();
};

// glibc gives the first very large block its own mapping and, once it is freed, takes later
// blocks up to that size from the heap, which keeps what is freed: the case to cover.
void TestMemoryReturn::initTestCase()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's allocator keeps freed blocks in its quarantine: glibc's trim is not in play");
#endif
    guitest::setUpApplication();
    QVERIFY(paintedWindow(QSize(2200, 1600)));
}

// About 9 MiB of pixels (1700 x 1300 x 4 bytes).
void TestMemoryReturn::closedWindow()
{
    std::unique_ptr<QWidget> window = paintedWindow(QSize(1700, 1300));
    QVERIFY(window);
    const double open = residentMiB();
    window->close();
    window.reset();
    QTRY_VERIFY2_WITH_TIMEOUT(residentMiB() < open - 6, qPrintable(QStringLiteral("%1 MiB open, %2 MiB now").arg(open).arg(residentMiB())), 5000);
}

void TestMemoryReturn::shrunkWindow()
{
    std::unique_ptr<QWidget> window = paintedWindow(QSize(1700, 1300));
    QVERIFY(window);
    const double large = residentMiB();
    window->resize(400, 300);
    window->repaint();
    QTRY_VERIFY2_WITH_TIMEOUT(residentMiB() < large - 6, qPrintable(QStringLiteral("%1 MiB large, %2 MiB now").arg(large).arg(residentMiB())), 5000);
}

QTEST_MAIN(TestMemoryReturn)
#include "tst_memoryreturn.moc"
