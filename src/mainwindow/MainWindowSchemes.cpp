// Colour schemes and legends: the scheme list with its step buttons, the legend frame, and
// the one scheme path (cmbTab_Click) that repaints the cells.

#include "mainwindow/MainWindow.h"

#include "mainwindow/ColorValues.h"
#include "mainwindow/DesignList.h"
#include "mainwindow/ElementCell.h"
#include "mainwindow/LegendFrame.h"
#include "mainwindow/SchemeTable.h"
#include "mainwindow/TableCanvas.h"
#include "mainwindow/WidgetBuild.h"
#include "mainwindow/Twips.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

constexpr ElementData::ColorValue kSchemeListBack = 0x2D1D0D;
constexpr ElementData::ColorValue kSchemeListText = 0xFFFF80;

// Twips inside pctTab1 (7575 x 435): previous button, list, next button.
constexpr int kStepButtonWidth = 435, kStepButtonHeight = 375, kStepButtonTop = 30;
constexpr int kSchemeListLeft = 465, kSchemeListWidth = 6645, kSchemeListTop = 30, kSchemeListHeight = 375;
constexpr int kNextButtonLeft = 7140;
constexpr QSize kArrowPictureSize(23, 19);

const QString kWindowTitle = QStringLiteral(" Zelmora");

} // namespace

void MainWindow::buildSchemeStrip()
{
    if (!pctTab1)
        return;
    cmdA2 = zelmora::build::pictureButton(pctTab1, QStringLiteral("cmdA2"), QStringLiteral("scheme-previous"),
                                          kArrowPictureSize);
    cmdA2->setGeometry(zelmora::twipsRect(0, kStepButtonTop, kStepButtonWidth, kStepButtonHeight));
    cmdA2->setAccessibleName(QStringLiteral("Tabela anterior"));

    cmbTab = new QComboBox(pctTab1);
    cmbTab->setObjectName(QStringLiteral("cmbTab"));
    cmbTab->setGeometry(zelmora::twipsRect(kSchemeListLeft, kSchemeListTop, kSchemeListWidth, kSchemeListHeight));
    zelmora::makeDesignList(cmbTab, kSchemeListBack, kSchemeListText);
    cmbTab->setToolTip(QStringLiteral("Selecione a tabela que deseja ver"));
    cmbTab->setMaxVisibleItems(zelmora::kSchemeCount);

    cmdP2 = zelmora::build::pictureButton(pctTab1, QStringLiteral("cmdP2"), QStringLiteral("scheme-next"),
                                          kArrowPictureSize);
    cmdP2->setGeometry(zelmora::twipsRect(kNextButtonLeft, kStepButtonTop, kStepButtonWidth, kStepButtonHeight));
    cmdP2->setAccessibleName(QStringLiteral("Próxima tabela"));

    // Direct connections: setting the position from code has applied the scheme on return.
    connect(cmbTab, &QComboBox::currentIndexChanged, this, [this] { cmbTab_Click(); }, Qt::DirectConnection);
    connect(cmdA2, &QAbstractButton::clicked, this, [this] { cmdA2_Click(); }, Qt::DirectConnection);
    connect(cmdP2, &QAbstractButton::clicked, this, [this] { cmdP2_Click(); }, Qt::DirectConnection);
}

void MainWindow::buildLegend()
{
    if (!pctTabela)
        return;
    frmLegenda = new zelmora::LegendFrame(pctTabela);
    connect(frmLegenda, &zelmora::LegendFrame::swatchClicked, this, [this](int index) { lblLegenda_Click(index); },
            Qt::DirectConnection);
}

void MainWindow::addSchemeNames()
{
    if (!cmbTab)
        return;
    // Adding the first name to an empty list selects it; that is not a choice of a scheme.
    const QSignalBlocker noSchemeChoice(cmbTab);
    for (const QString &name : zelmora::schemeNamesInAddedOrder())
        zelmora::insertSchemeName(cmbTab, name);
}

void MainWindow::selectSummaryScheme()
{
    if (!cmbTab)
        return;
    // Walked by position, as the names are: every earlier scheme is applied on the way.
    const QString summary = zelmora::schemeName(zelmora::summaryScheme());
    for (int k = 0; k < cmbTab->count(); ++k) {
        cmbTab->setCurrentIndex(k);
        if (cmbTab->currentText() == summary)
            break;
    }
}

void MainWindow::cmbTab_Click()
{
    if (!cmbTab)
        return;
    const int position = cmbTab->currentIndex();
    if (position < 0 || position == currentScheme)
        return;
    currentScheme = std::int16_t(position);

    if (frmLegenda)
        frmLegenda->hideAllPanels();

    const QString name = cmbTab->currentText();
    if (const zelmora::SchemeRow *scheme = zelmora::schemeNamed(name)) {
        for (int i = 0; i < kCellCount; ++i) {
            if (zelmora::ElementCell *cell = lbl[std::size_t(i)])
                cell->setBackColor(zelmora::toQColor(zelmora::schemeCellColor(*scheme, i, initialColors)));
        }
        if (frmLegenda && scheme->legend != zelmora::kNoLegend)
            frmLegenda->showPanel(scheme->legend);
    }

    setWindowTitle(kWindowTitle + QStringLiteral(" - ") + name);
}

void MainWindow::cmdA2_Click()
{
    if (cmbTab && cmbTab->currentIndex() > 0)
        cmbTab->setCurrentIndex(cmbTab->currentIndex() - 1);
}

void MainWindow::cmdP2_Click()
{
    if (cmbTab && cmbTab->currentIndex() < cmbTab->count() - 1)
        cmbTab->setCurrentIndex(cmbTab->currentIndex() + 1);
}

void MainWindow::lblLegenda_Click(int index)
{
    // Only the family swatches of the summary legend do something.
    if (const zelmora::SchemeRow *family = zelmora::schemeForSwatch(index); family && cmbTab)
        cmbTab->setCurrentIndex(family->position);
}
