#pragma once

// The one entry of the suites that need a screen of a certain size: the offscreen platform
// takes its screens from a file named in the platform argument. ZELMORA_TEST_SCREEN
// ("WIDTHxHEIGHT") names another size; CTest runs one suite on several. Every other suite
// uses QTEST_MAIN.

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>

namespace guitest {

// Writes the screen file into `file`, which must live until the application has started, and
// makes it the platform's; false when the size is not WIDTHxHEIGHT or the file cannot be written.
bool useOffscreenScreen(QTemporaryFile &file, const char *defaultSize);

} // namespace guitest

#define ZELMORA_TEST_MAIN_ON_SCREEN(TestClass, defaultSize)                                                   \
    int main(int argc, char **argv)                                                                         \
    {                                                                                                       \
        QTemporaryFile screens;                                                                             \
        if (!guitest::useOffscreenScreen(screens, defaultSize))                                             \
            return 2;                                                                                       \
        QApplication app(argc, argv);                                                                       \
        TestClass test;                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                             \
    }
