/*
 * Turns a failed connection to the window system into one sentence and an exit code. A
 * PlatformStartWatch installs holdOrReport as Qt's message handler and keeps the previous one in
 * passOn. Ordinary messages are queued in held under heldLock. A fatal one prints
 * noWindowSystemSentence, built from QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, then ends the
 * process with _exit. started() or the destructor, whichever comes first, restores passOn and
 * replays the queue through it; the watching flag makes the later call do nothing.
 */
#include "mainwindow/startup/PlatformStart.h"

#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace zelmora {

namespace {

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A value from the environment as a sentence shows it: control characters could move the
// terminal's cursor or colour what follows, so they show as '?'.
std::string printable(std::string_view value)
{
    std::string shown;
    // Only bytes below 0x20 and 0x7f are replaced; bytes from 0x80 up pass through, so UTF-8
    // letters survive. A value with a line break, "a\nb", shows as "a?b".
    for (const char c : value)
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return shown;
}

std::string inQuotes(std::string_view value) { return '"' + printable(value) + '"'; }

// The first plugin QT_QPA_PLATFORM names ("xcb" of "xcb:option;wayland").
std::string firstPlatform(const std::string &platforms)
{
    return platforms.substr(0, platforms.find_first_of(":;"));
}

// [host]:display[.screen], or the path of a socket.
bool isXDisplayName(const std::string &name)
{
    if (name.starts_with('/'))
        return true;
    // The last colon splits the host from the number, and the host is not checked. ":0" gives
    // display "0" and the default screen "0", so it passes; "host:10.1" passes; ":0." leaves an
    // empty screen and fails; "localhost" has no colon and fails.
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos)
        return false;
    const std::string number = name.substr(colon + 1);
    const std::size_t dot = number.find('.');
    const std::string display = number.substr(0, dot);
    const std::string screen = dot == std::string::npos ? "0" : number.substr(dot + 1);
    const auto digits = [](const std::string &s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    return digits(display) && digits(screen);
}

bool waylandPluginInstalled()
{
    // Folders from QT_PLUGIN_PATH are searched before Qt's own plugin folder. Any file in a
    // platforms subfolder whose name starts with libqwayland counts as installed.
    QStringList folders = QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString &folder : folders)
        if (!QDir(folder + QStringLiteral("/platforms")).entryList({QStringLiteral("libqwayland*")}).isEmpty())
            return true;
    return false;
}

// Qt's messages while the application is being made; the handler they would have gone to.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;
bool watching = false;

void holdOrReport(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt gives up on the window system and would abort next. Its lines tell a developer
        // which plugin failed; asked for them, they come before the sentence.
        if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {
            const std::lock_guard lock(heldLock);
            for (const HeldMessage &message : held)
                std::fprintf(stderr, "%s\n", qPrintable(message.text));
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
        const std::string sentence = noWindowSystemSentence(programPathForShell()) + '\n';
        std::fputs(sentence.c_str(), stderr);
        std::fflush(stderr);
        // Half-built, the application must not run its exit handlers.
        _exit(kNoWindowSystemExitCode);
    }
    // Every non-fatal message waits here, whatever its type. The category is copied into a
    // std::string, so the held entry keeps its own text.
    const std::lock_guard lock(heldLock);
    held.push_back({type, context.category ? context.category : "", text});
}

void stopWatching()
{
    std::vector<HeldMessage> messages;
    {
        // The queue is taken and the old handler restored while the lock is held, but the replay
        // runs after the lock is released. By then passOn is in place again, so each message
        // reaches the handler it would have gone to.
        const std::lock_guard lock(heldLock);
        // A second call, such as the destructor after started(), finds watching false and returns
        // without touching the handler.
        if (!watching)
            return;
        watching = false;
        qInstallMessageHandler(passOn);
        messages.swap(held);
    }
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace

PlatformStartWatch::PlatformStartWatch()
{
    const std::lock_guard lock(heldLock);
    watching = true;
    passOn = qInstallMessageHandler(holdOrReport);
}

PlatformStartWatch::~PlatformStartWatch() { stopWatching(); }

void PlatformStartWatch::started() { stopWatching(); }

std::string noWindowSystemSentence(const std::string &program)
{
    const std::string platforms = environment("QT_QPA_PLATFORM");
    const std::string platform = firstPlatform(platforms);
    const std::string display = environment("DISPLAY");
    const std::string waylandDisplay = environment("WAYLAND_DISPLAY");
    // Wayland counts as asked for when the first plugin named starts with "wayland", or when no
    // plugin is named and WAYLAND_DISPLAY is set.
    const bool waylandAsked = platform.starts_with("wayland") || (platform.empty() && !waylandDisplay.empty());

    // The branches are tried in order, and the first match gives the sentence.
    // QT_QPA_PLATFORM="offscreen" stops here. With it unset, WAYLAND_DISPLAY set, DISPLAY=":0" and
    // the plugin present, the next two branches are passed and the DISPLAY checks decide.
    if (!platform.empty() && platform != "xcb" && !platform.starts_with("wayland"))
        return "O Zelmora não pôde usar a plataforma gráfica " + inQuotes(platforms)
               + " pedida na variável QT_QPA_PLATFORM (ela não existe ou não funciona aqui); execute-o sem essa "
                 "variável: env -u QT_QPA_PLATFORM "
               + program;
    if (waylandAsked && !waylandPluginInstalled())
        return std::string("O Zelmora não pôde abrir sua janela na sessão Wayland porque o suporte do Qt a Wayland "
                           "não está instalado; instale-o com: sudo apt-get install qt6-wayland");
    // Wayland is blamed only when a Wayland plugin was named or DISPLAY is empty; otherwise the
    // sentence is about the X display.
    if (waylandAsked && (!platform.empty() || display.empty()))
        return "O Zelmora não conseguiu se conectar à sessão Wayland "
               + (waylandDisplay.empty() ? std::string("(a variável WAYLAND_DISPLAY não está definida)")
                                         : inQuotes(waylandDisplay) + " (variável WAYLAND_DISPLAY)")
               + "; verifique se a sessão gráfica está em execução, ou use o X11: QT_QPA_PLATFORM=xcb " + program;
    if (display.empty())
        return "O Zelmora precisa de uma tela gráfica e nenhuma foi encontrada (a variável DISPLAY não está "
               "definida); para experimentá-lo sem tela, execute-o no Xvfb: xvfb-run -a "
               + program;
    if (!isXDisplayName(display))
        return "O Zelmora não conseguiu abrir a tela gráfica: " + inQuotes(display)
               + ", o valor da variável DISPLAY, não é o endereço de uma tela X (como :0); corrija-o, ou execute-o "
                 "no Xvfb: xvfb-run -a "
               + program;
    return "O Zelmora não conseguiu abrir a tela gráfica " + inQuotes(display)
           + " (variável DISPLAY): verifique se o servidor X está em execução e se você pode usá-lo, ou execute-o no "
             "Xvfb: xvfb-run -a "
           + program;
}

std::string programPathForShell()
{
    char buffer[4096];
    // readlink adds no terminating null, so the returned length delimits the path. A failure (-1)
    // or an empty result gives the bare name "zelmora".
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string path = length > 0 ? std::string(buffer, std::size_t(length)) : std::string("zelmora");
    // Linux appends " (deleted)" to this link once the running file is replaced or removed; the
    // suffix is dropped so the command names the path itself.
    if (const std::string deleted = " (deleted)"; path.ends_with(deleted))
        path.resize(path.size() - deleted.size());
    if (path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._+-") == std::string::npos)
        return path;
    // Anything else is put in single quotes, with each quote inside becoming '\'' and control
    // characters '?'. For example, /opt/my app/zelmora becomes '/opt/my app/zelmora'.
    std::string quotedPath = "'";
    for (const char c : printable(path))
        quotedPath += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quotedPath + "'";
}

} // namespace zelmora
