// Renders the program's windows offscreen to PNG files, at 1x and 2x device pixel ratio, for
// looking at the layout without a screen:  zelmora_screenshots <outdir>
// The offscreen screen is a large one (1920 x 1080), so the maximised window shows how the
// table stands on it.

#include "mainwindow/startup/AppSetup.h"
#include "mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int kIronIndex = 25; // a fixed element with every field filled, instead of a random one

bool save(QWidget &window, const QString &dir, const QString &name, qreal ratio)
{
    QPixmap picture(window.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    window.render(&picture);
    const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
    const QString path = QDir(dir).filePath(name + suffix + QStringLiteral(".png"));
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// One picture of the main window after `prepare` has set it up.
struct MainWindowShot {
    const char *name;
    std::function<void(QWidget &)> prepare;
};

void click(QWidget &window, const QString &name)
{
    if (auto *control = window.findChild<QAbstractButton *>(name))
        control->click();
}

void choosePanel(QWidget &window, int panel) { click(window, QStringLiteral("optPropriedades_%1").arg(panel)); }

void chooseScheme(QWidget &window, const QString &name)
{
    if (auto *schemes = window.findChild<QComboBox *>(QStringLiteral("cmbTab")))
        schemes->setCurrentIndex(schemes->findText(name));
}

// The printed page of the table as it stands, through the copy command (Ctrl+Shift+C), which
// puts the page on the clipboard; in black and white where asked.
bool savePage(QWidget &window, const QString &dir, const char *name, bool blackAndWhite)
{
    auto *copy = window.findChild<QAction *>(QStringLiteral("mnuCopiar"));
    auto *grey = window.findChild<QAction *>(QStringLiteral("mnuPretoBranco"));
    if (!copy || !grey)
        return false;
    grey->setChecked(blackAndWhite);
    // It says the page was copied, in a modal message.
    QTimer::singleShot(0, [] {
        if (QWidget *message = QApplication::activeModalWidget())
            message->close();
    });
    copy->trigger();
    grey->setChecked(false);
    const QImage page = QApplication::clipboard()->image();
    const QString path = QDir(dir).filePath(QLatin1String(name) + QStringLiteral(".png"));
    if (page.isNull() || !page.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The offscreen platform reads its screens from a file named in the platform argument.
bool useLargeOffscreenScreen(QTemporaryFile &config)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !config.open())
        return false;
    config.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1080}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    return true;
}

// Opens a secondary window through its button, as a user does, and pictures it before
// closing it again: the window is modal, so the pictures are taken from inside its loop.
bool saveModal(QWidget &mainWindow, const char *button, const QString &dir, const char *name,
               const std::function<bool(QWidget &)> &alsoSave = {})
{
    auto *opener = mainWindow.findChild<QAbstractButton *>(QLatin1String(button));
    if (!opener)
        return false;
    bool ok = false;
    QTimer::singleShot(0, [&] {
        QWidget *window = QApplication::activeModalWidget();
        if (window) {
            QApplication::processEvents();
            ok = save(*window, dir, QLatin1String(name), 1) && save(*window, dir, QLatin1String(name), 2);
            if (alsoSave)
                ok = alsoSave(*window) && ok;
            window->close();
        }
    });
    opener->click();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <outdir>\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryFile screenConfig;
    useLargeOffscreenScreen(screenConfig);
    QApplication app(argc, argv);
    zelmora::setUpApplication(app);

    const QString outDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const MainWindowShot shots[] = {
        {"frm1", [](QWidget &) {}},
        {"frm1-fisicas", [](QWidget &w) { choosePanel(w, 1); }},
        {"frm1-eletronicas", [](QWidget &w) { choosePanel(w, 2); }},
        {"frm1-referencias", [](QWidget &w) { choosePanel(w, 3); }},
        {"frm1-familias",
         [](QWidget &w) {
             choosePanel(w, 0);
             click(w, QStringLiteral("optCol_0"));
         }},
        {"frm1-descoberta", [](QWidget &w) { chooseScheme(w, QStringLiteral("Data da Descoberta")); }},
        {"frm1-eletronegatividade", [](QWidget &w) { chooseScheme(w, QStringLiteral("Eletronegatividade")); }},
        {"frm1-densidade", [](QWidget &w) { chooseScheme(w, QStringLiteral("Densidade")); }},
        {"frm1-temperatura",
         [](QWidget &w) {
             chooseScheme(w, QStringLiteral("Estado a Qualquer Temperatura"));
             // Hot enough that some metals have melted and some boiled.
             if (auto *slider = w.findChild<QSlider *>(QStringLiteral("sldTemperatura")))
                 slider->setValue(1000);
         }},
        {"frm1-simbolos",
         [](QWidget &w) {
             chooseScheme(w, QStringLiteral("Propriedades (Resumo)"));
             click(w, QStringLiteral("optCol_1"));
             click(w, QStringLiteral("cmdSimb1"));
         }},
        {"frm1-maximizada",
         [](QWidget &w) {
             click(w, QStringLiteral("cmdSimb1"));
             w.showMaximized();
         }},
    };

    bool ok = true;
    MainWindow window;
    window.show();
    if (auto *list = window.findChild<QComboBox *>(QStringLiteral("cmbN")))
        list->setCurrentIndex(kIronIndex);
    for (const MainWindowShot &shot : shots) {
        shot.prepare(window);
        QApplication::processEvents();
        ok = save(window, outDir, QLatin1String(shot.name), 1) && ok;
        ok = save(window, outDir, QLatin1String(shot.name), 2) && ok;
    }
    window.showNormal();
    QApplication::processEvents();

    struct PageShot {
        const char *name;
        const char *scheme;
        bool blackAndWhite;
    };
    for (const PageShot &page : {PageShot{"pagina-descoberta", "Data da Descoberta", false},
                                 PageShot{"pagina-resumo-pb", "Propriedades (Resumo)", true},
                                 PageShot{"pagina-densidade", "Densidade", false},
                                 PageShot{"pagina-densidade-pb", "Densidade", true},
                                 PageShot{"pagina-temperatura", "Estado a Qualquer Temperatura", false}}) {
        chooseScheme(window, QLatin1String(page.scheme));
        QApplication::processEvents();
        ok = savePage(window, outDir, page.name, page.blackAndWhite) && ok;
    }
    chooseScheme(window, QStringLiteral("Propriedades (Resumo)"));

    ok = saveModal(window, "cmdNox", outDir, "frmNox", [&outDir](QWidget &chart) {
             // The light version, as the clipboard gets it.
             const auto *light = chart.findChild<QLabel *>(QStringLiteral("imgNOXClara"));
             const QString path = QDir(outDir).filePath(QStringLiteral("frmNox-clara.png"));
             const bool saved = light && light->pixmap().save(path);
             if (saved)
                 std::printf("%s\n", qPrintable(path));
             return saved;
         }) && ok;
    ok = saveModal(window, "cmdRel", outDir, "frm3") && ok;
    ok = saveModal(window, "cmdInfo", outDir, "frm2") && ok;
    ok = saveModal(window, "cmdSobre", outDir, "frmSobre") && ok;
    return ok ? 0 : 1;
}
