/*
 * Turns a WIDTHxHEIGHT size, from the environment or the given default, into a one-screen
 * configuration file for Qt's offscreen platform and names it in QT_QPA_PLATFORM, which the
 * platform reads when the QApplication is built.
 */
#include "TestMain.h"

namespace guitest {

bool useOffscreenScreen(QTemporaryFile &file, const char *defaultSize)
{
    const QByteArray screen = qEnvironmentVariable("ZELMORA_TEST_SCREEN", QString::fromLatin1(defaultSize)).toLatin1();
    const QList<QByteArray> size = screen.split('x');
    bool wide = false;
    bool high = false;
    // Each side must parse as a positive integer: "1024x768" passes, while "1024x", "0x768" or
    // "1024x768x2" return false before anything is written.
    if (size.size() != 2 || size[0].toInt(&wide) <= 0 || size[1].toInt(&high) <= 0 || !wide || !high || !file.open())
        return false;
    file.write("{\"screens\": [{\"name\": \"offscreen\", \"x\": 0, \"y\": 0, \"width\": " + size[0]
               + ", \"height\": " + size[1] + "}]}");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
    return true;
}

} // namespace guitest
