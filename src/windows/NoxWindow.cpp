/*
 * Builds the oxidation-number window with three parts: a ChartPicture that draws the dark chart
 * anew at its own size on every paint, a hidden label that holds the light chart as a pixmap, and
 * two buttons that copy that pixmap or close the window. The copied picture is made only once,
 * during construction.
 */
#include "windows/NoxWindow.h"

#include "widgets/PaintedPicture.h"
#include "widgets/Palette.h"
#include "widgets/PictureCopy.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"
#include "widgets/WidgetBuild.h"
#include "windows/NoxChart.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace zelmora {

namespace {

constexpr int kWidth = 7065, kHeight = 7185;
constexpr ColorValue kBack = 0x554433;
constexpr int kButtonTop = 6750, kButtonWidth = 1185, kButtonHeight = 375;
const QString kChartName = QStringLiteral("Tabela dos números de oxidação dos cátions");

// Draws the chart itself at every paint, so it is as sharp as the screen allows.
class ChartPicture : public PaintedPicture
{
public:
    explicit ChartPicture(QWidget *parent)
        : PaintedPicture(parent)
    {
        setObjectName(QStringLiteral("imgNox"));
        setAccessibleName(kChartName);
        // paintChart fills the whole area, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Stretches the chart's 455 × 451 logical pixels to the widget's size, each axis on its
        // own. The drawing is vector-based, so any scale stays sharp.
        painter.scale(width() / qreal(nox::kDisplayLook.size.width()),
                      height() / qreal(nox::kDisplayLook.size.height()));
        nox::paintChart(painter, nox::kDisplayLook);
    }
};

// Every button shares one top, width and height; only the left edge differs.
QPushButton *button(QWidget *window, const char *name, const char *caption, int left)
{
    auto *result = new QPushButton(QString::fromUtf8(caption), window);
    result->setObjectName(QLatin1String(name));
    build::place(result, left, kButtonTop, kButtonWidth, kButtonHeight);
    result->setAutoDefault(true); // Enter presses the button that has the focus
    return result;
}

} // namespace

NoxWindow::NoxWindow(QWidget *mainWindow)
    : SecondaryWindow(mainWindow, QStringLiteral("frmNox"), kWidth, kHeight)
    , imgNOXClara(new QLabel(this))
{
    setWindowTitle(QStringLiteral(" Cátions - Tabela dos Números de Oxidação"));
    paint(this, kBack, theme::kWhite);

    // Created before the buttons, so the buttons, as later siblings, are stacked over its foot.
    auto *chart = new ChartPicture(this);
    build::place(chart, 120, 120, 6825, 6765);

    // Never shown: it only holds the picture the copy button hands out.
    imgNOXClara->setObjectName(QStringLiteral("imgNOXClara"));
    imgNOXClara->setAccessibleName(kChartName + QStringLiteral(", versão clara"));
    // Drawn at a device pixel ratio of 1, so the copy is 455 × 450 pixels whatever the screen.
    imgNOXClara->setPixmap(QPixmap::fromImage(nox::chartImage(nox::kCopyLook)));
    imgNOXClara->resize(nox::kCopyLook.size);
    imgNOXClara->hide();

    // Above the picture, whose foot they overlap.
    connect(button(this, "cmdCopiar", "&Copiar", 2370), &QPushButton::clicked, this, &NoxWindow::cmdCopiar_Click);
    connect(button(this, "cmdFechar", "&Fechar", 3570), &QPushButton::clicked, this, &NoxWindow::cmdFechar_Click);
}

// Copies the light chart made during construction, converted back from pixmap to image.
void NoxWindow::cmdCopiar_Click() { copyPictureToClipboard(imgNOXClara->pixmap().toImage(), this); }

// SecondaryWindow sets WA_DeleteOnClose, so closing deletes the window and imgNOXClara with it.
void NoxWindow::cmdFechar_Click() { close(); }

} // namespace zelmora
