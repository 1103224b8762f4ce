// Colour schemes and legends: the scheme strip, and the one scheme path (cmbTab_Click) that
// repaints the cells, shows the legend and names the scheme in the caption.

#include "mainwindow/MainWindow.h"

#include "mainwindow/LegendFrame.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/ReadOnlyList.h"
#include "mainwindow/SchemeTable.h"
#include "widgets/ModalGuard.h"
#include "widgets/Theme.h"
#include "widgets/WidgetBuild.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QToolButton>

using namespace zelmora;

namespace {
constexpr int kStripRowTop = 30; // twips inside pctTab1
}

void MainWindow::buildSchemeStrip()
{
    cmdA2 = build::pictureButton(pctTab1, QStringLiteral("cmdA2"), QStringLiteral("scheme-previous"),
                                 theme::kArrowPictureSize);
    build::place(cmdA2, 0, kStripRowTop, theme::kStepButtonWidth, theme::kStepButtonHeight);
    cmdA2->setAccessibleName(QStringLiteral("Tabela anterior"));

    cmbTab = new GuardedComboBox(pctTab1);
    cmbTab->setObjectName(QStringLiteral("cmbTab"));
    build::place(cmbTab, theme::kStripListLeft, kStripRowTop, theme::kStripListWidth, theme::kStepButtonHeight);
    makeReadOnlyList(cmbTab);
    cmbTab->setToolTip(QStringLiteral("Selecione a tabela que deseja ver"));
    cmbTab->setMaxVisibleItems(kSchemeCount);

    cmdP2 = build::pictureButton(pctTab1, QStringLiteral("cmdP2"), QStringLiteral("scheme-next"),
                                 theme::kArrowPictureSize);
    build::place(cmdP2, theme::kStripNextLeft, kStripRowTop, theme::kStepButtonWidth, theme::kStepButtonHeight);
    cmdP2->setAccessibleName(QStringLiteral("Próxima tabela"));
}

void MainWindow::addSchemeNames()
{
    // Adding the first name to an empty list selects it; that is not a choice of a scheme, and
    // the list ends with none, so that choosing any scheme afterwards applies it.
    const QSignalBlocker noSchemeChoice(cmbTab);
    for (const QString &name : schemeNamesInAddedOrder())
        if (const SchemeRow *scheme = schemeNamed(name))
            insertSchemeAtPosition(cmbTab, *scheme);
    cmbTab->setCurrentIndex(-1);
}

void MainWindow::selectSummaryScheme()
{
    // Found by its name, and applied alone: the schemes before it in the list would only be
    // painted on the hidden window and overwritten unseen, leaving the same colours, legend,
    // caption and currentScheme.
    const int summary = cmbTab->findText(schemeName(summaryScheme()), Qt::MatchExactly);
    if (summary >= 0)
        cmbTab->setCurrentIndex(summary);
}

void MainWindow::cmbTab_Click()
{
    const int position = cmbTab->currentIndex();
    if (position < 0 || position == currentScheme)
        return;
    currentScheme = std::int16_t(position);

    const QString name = cmbTab->currentText();
    const SchemeRow *scheme = schemeNamed(name);
    if (scheme)
        paintScheme(*scheme);

    // The scheme's legend alone, or none: one switch of the stacked panels.
    if (scheme)
        frmLegenda->setGradient(*scheme);
    if (scheme && scheme->legend)
        frmLegenda->showPanel(int(*scheme->legend));
    else
        frmLegenda->hideAllPanels();

    setWindowTitle(theme::windowTitle() + QStringLiteral(" - ") + name);
}

void MainWindow::paintScheme(const SchemeRow &scheme)
{
    const PeriodicTable::UpdateBatch oneRepaint(*pctTabela);
    const SchemeInputs inputs{initialColors, frmLegenda->temperature()};
    for (int i = 0; i < kCellCount; ++i)
        pctTabela->setCellBackColor(i, schemeCellColor(scheme, i, inputs));
}

// The temperature's slider or boxes moved: only the state at any temperature depends on it,
// and only the cells whose state changed are repainted.
void MainWindow::sldTemperatura_Change()
{
    if (currentScheme >= 0 && currentScheme < kSchemeCount
        && kSchemes[std::size_t(currentScheme)].source == ColorSource::StateAtTemperature)
        paintScheme(kSchemes[std::size_t(currentScheme)]);
}

void MainWindow::cmdA2_Click()
{
    if (cmbTab->currentIndex() > 0)
        cmbTab->setCurrentIndex(cmbTab->currentIndex() - 1);
}

void MainWindow::cmdP2_Click()
{
    if (cmbTab->currentIndex() < cmbTab->count() - 1)
        cmbTab->setCurrentIndex(cmbTab->currentIndex() + 1);
}

void MainWindow::lblLegenda_Click(int index)
{
    // Only the family swatches of the summary legend do something.
    if (const SchemeRow *family = schemeForSwatch(index))
        cmbTab->setCurrentIndex(family->position);
}
