// The main window driven by a seeded random user: thousands of actions, the window's invariants
// checked after each. ZELMORA_SEED replays a run, ZELMORA_ACTIONS sets its length.

#include "GuiTest.h"
#include "RandomDriver.h"

#include "mainwindow/MainWindow.h"

#include <QtTest>

#include <cstdlib>

namespace {

constexpr std::uint64_t kDefaultSeed = 20091;
constexpr int kDefaultActions = 5000;

std::uint64_t seedFromEnvironment()
{
    const QByteArray text = qgetenv("ZELMORA_SEED");
    bool ok = false;
    const qulonglong seed = text.toULongLong(&ok);
    return ok ? seed : kDefaultSeed;
}

// Thousands of menus, lists and window-flag changes offscreen, each with the same notes of the platform.
QtMessageHandler testLogHandler = nullptr;

void withoutPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support raise()")
        || message == QLatin1String("This plugin does not support grabbing the keyboard")
        || message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    testLogHandler(type, context, message);
}

int actionsFromEnvironment()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("ZELMORA_ACTIONS", &ok);
    return ok && count >= 0 ? count : kDefaultActions;
}

} // namespace

class TestRandomDriver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        guitest::setUpApplication();
        testLogHandler = qInstallMessageHandler(withoutPlatformNotes);
    }
    void invariantsHoldAfterEveryAction();
    void sameSeedSameRun();
};

void TestRandomDriver::invariantsHoldAfterEveryAction()
{
    const std::uint64_t seed = seedFromEnvironment();
    const int count = actionsFromEnvironment();
    qInfo("ZELMORA_SEED=%llu ZELMORA_ACTIONS=%d", static_cast<unsigned long long>(seed), count);

    MainWindow window;
    QVERIFY(guitest::showActive(&window));
    driver::RandomDriver user(window, seed);
    const QString failure = user.run(count);
    if (!failure.isEmpty()) {
        // In full: a test failure message is cut short.
        qWarning().noquote() << failure;
        QFAIL("an invariant broke: seed and last actions above");
    }
}

// A failure is only worth its seed if the seed brings back the same actions.
void TestRandomDriver::sameSeedSameRun()
{
    std::vector<QString> logs[2];
    for (std::vector<QString> &log : logs) {
        MainWindow window;
        QVERIFY(guitest::showActive(&window));
        driver::RandomDriver user(window, 7);
        user.setDemoAllowed(false);
        QCOMPARE(user.run(150), QString());
        log = user.log();
    }
    QCOMPARE(logs[0], logs[1]);
}

QTEST_MAIN(TestRandomDriver)
#include "tst_randomdriver.moc"
