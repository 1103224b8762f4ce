#include "mainwindow/startup/AppSetup.h"

#include "widgets/AccessibleWidgets.h"
#include "widgets/MemoryReturn.h"
#include "widgets/ModalGuard.h"
#include "widgets/ReadableStyle.h"
#include "widgets/Theme.h"
#include "widgets/ToolTipWrap.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace zelmora {

void installFontSubstitutes()
{
    // The windows are laid out for Windows fonts; Liberation Sans and Mono share their metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

void warnIfFontsMissing()
{
    // The type the window was built in has its engine loaded: asking what it found costs nothing,
    // where looking the family up in the font database would read its styles.
    if (QFontInfo(QApplication::font()).family() == QLatin1String("Liberation Sans"))
        return;
    std::fputs("O Zelmora não encontrou as fontes Liberation, para as quais suas janelas foram feitas, e os textos "
               "podem aparecer como caixas vazias; instale o pacote fonts-liberation: "
               "sudo apt-get install fonts-liberation\n",
               stderr);
}

bool installQtTranslation(QApplication &app)
{
    const QString name = QStringLiteral("qtbase_pt_BR");
    if (app.findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return true;
    auto *translator = new QTranslator(&app);
    translator->setObjectName(name);
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

void setUpApplication(QApplication &app)
{
    QApplication::setApplicationName(theme::kProductName);
    QApplication::setApplicationVersion(QStringLiteral(ZELMORA_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Zelmora"));
    // Wayland shells find the menu entry, and so the icon, only through this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELMORA_APP_ID));

    installQtTranslation(app);
    if (!qobject_cast<ReadableStyle *>(QApplication::style()))
        QApplication::setStyle(new ReadableStyle);
    if (!app.findChild<ToolTipWrapper *>(QString(), Qt::FindDirectChildrenOnly))
        app.installEventFilter(new ToolTipWrapper(&app));
    installAccessibleWidgets();
    installModalGuard(app);
    installMemoryReturn(app);

    installFontSubstitutes();
    // The main window's type, so that tool tips and list pop-ups show their text as the window
    // does, and every line edit (laid out once in this font while it is built) shares its
    // font engine.
    app.setFont(theme::sansFont());
}

} // namespace zelmora
