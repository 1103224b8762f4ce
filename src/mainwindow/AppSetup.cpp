#include "mainwindow/AppSetup.h"

#include "widgets/Theme.h"

#include <QApplication>
#include <QFont>

#include <cstdio>
#include <cstdlib>

namespace zelmora {

namespace {
bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0';
}
} // namespace

bool displayAvailable()
{
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

int reportNoDisplay()
{
    std::fputs("Zelmora needs a graphical display and none was found (DISPLAY is not set); "
               "to try it without a screen, run it under Xvfb: xvfb-run -a build/zelmora\n",
               stderr);
    return 2;
}

void installFontSubstitutes()
{
    // The windows are laid out for Windows fonts; Liberation Sans and Mono share their metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

void setUpApplication(QApplication &app)
{
    QApplication::setApplicationName(theme::kProductName);
    QApplication::setApplicationVersion(QStringLiteral(ZELMORA_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Zelmora"));

    installFontSubstitutes();
    // The main window's type, so that tool tips and list pop-ups show their text as the window
    // does, and every line edit (laid out once in this font while it is built) shares its
    // font engine.
    app.setFont(theme::sansFont());
}

} // namespace zelmora
