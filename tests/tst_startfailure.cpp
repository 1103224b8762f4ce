// The program as a user starts it, in environments where no window can open: one sentence in
// Portuguese on standard error naming the command to run, exit status 2, never an abort; and
// without fonts, one line naming the package while the program starts all the same.

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The environment variables that choose the window system, removed before each row sets its own.
const char *const kWindowSystemVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                              "QT_DEBUG_PLUGINS"};

QString program() { return QFileInfo(QStringLiteral(ZELMORA_PROGRAM)).canonicalFilePath(); }

// An X display number no server here has taken: no socket, no lock file.
QString freeDisplay()
{
    for (int n = 990;; ++n)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
}

// Starts the program with `settings` ("NAME=value" each) in place of the window-system variables.
void start(QProcess &process, const QStringList &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : kWindowSystemVariables)
        environment.remove(QLatin1String(name));
    for (const QString &setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(environment);
    process.start(program(), {});
}

} // namespace

class TestStartFailure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noWindowSystem_data();
    void noWindowSystem();
    void withoutFontsStillStarts();
    void normalStartSaysNothing();
};

void TestStartFailure::noWindowSystem_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("says");    // part of the sentence that tells why
    QTest::addColumn<QString>("command"); // the command it suggests, before the program's path

    QTest::newRow("no display at all") << QStringList() << "DISPLAY não está definida" << "xvfb-run -a ";
    const QString display = freeDisplay();
    QTest::newRow("X display that does not answer") << QStringList{"DISPLAY=" + display} << "\"" + display + "\""
                                                    << "xvfb-run -a ";
    QTest::newRow("malformed DISPLAY") << QStringList{"DISPLAY=not a display"}
                                       << "\"not a display\", o valor da variável DISPLAY, não é" << "xvfb-run -a ";
    QTest::newRow("xcb asked for, no display") << QStringList{"QT_QPA_PLATFORM=xcb"} << "DISPLAY não está definida"
                                               << "xvfb-run -a ";
    QTest::newRow("xcb asked for, display that does not answer")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display + ".0"} << "\"" + display + ".0\"" << "xvfb-run -a ";
    QTest::newRow("unknown platform plugin") << QStringList{"QT_QPA_PLATFORM=nonsense"} << "\"nonsense\""
                                             << "env -u QT_QPA_PLATFORM ";
    // Without Qt's Wayland plugin (as here) the sentence names its package; with it, the
    // socket that does not answer and X11 instead.
    QTest::newRow("Wayland socket") << QStringList{"WAYLAND_DISPLAY=wayland-zelmora-none"} << "Wayland" << QString();
    QTest::newRow("Wayland asked for") << QStringList{"QT_QPA_PLATFORM=wayland"} << "Wayland" << QString();
    QTest::newRow("control characters are not passed to the terminal")
        << QStringList{"DISPLAY=:0\x1b[2J"} << "\":0?[2J\"" << "xvfb-run -a ";
}

void TestStartFailure::noWindowSystem()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, says);
    QFETCH(QString, command);

    QProcess process;
    start(process, settings);
    QVERIFY2(process.waitForFinished(60000), "the program is still running");
    const QString error = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit); // a signal (an abort) is a crash here
    QCOMPARE(process.exitCode(), 2);

    // One line, ours: none of Qt's own text around it.
    QVERIFY2(error.endsWith(QLatin1Char('\n')) && error.count(QLatin1Char('\n')) == 1, qPrintable(error));
    QVERIFY2(error.startsWith(QStringLiteral("O Zelmora ")), qPrintable(error));
    QVERIFY2(error.contains(says), qPrintable(error));
    if (!command.isEmpty())
        QVERIFY2(error.trimmed().endsWith(command + program()), qPrintable(error));
    else
        QVERIFY2(error.contains(QStringLiteral("qt6-wayland")) || error.contains(QStringLiteral("QT_QPA_PLATFORM=xcb ")),
                 qPrintable(error));
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

void TestStartFailure::withoutFontsStillStarts()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile config(folder.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n");
    config.close();

    QProcess process;
    start(process, {QStringLiteral("QT_QPA_PLATFORM=offscreen"), "FONTCONFIG_FILE=" + config.fileName()});
    QString error;
    // Qt may say something of its own first (no XDG_RUNTIME_DIR, say): wait for our line.
    QTRY_VERIFY_WITH_TIMEOUT((error += QString::fromUtf8(process.readAllStandardError()))
                                     .contains(QStringLiteral("fonts-liberation"))
                                 || process.state() == QProcess::NotRunning,
                             60000);
    // The line comes once the window is built; the program goes on to run.
    QVERIFY2(error.contains(QStringLiteral("fonts-liberation")), qPrintable(error));
    QVERIFY2(!process.waitForFinished(1000), qPrintable(error));
    process.kill();
    process.waitForFinished();
}

void TestStartFailure::normalStartSaysNothing()
{
    QProcess process;
    start(process, {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    QVERIFY(process.waitForStarted());
    QVERIFY(!process.waitForFinished(3000));
    process.kill();
    process.waitForFinished();
    const QString error = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(!error.contains(QStringLiteral("Zelmora")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestStartFailure)
#include "tst_startfailure.moc"
