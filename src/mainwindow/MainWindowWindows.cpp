// Opening the secondary windows: the report, the chart, more information and About. Every opener from a
// button or a logo switches the demo off first; the report, chart and About buttons give the
// arrow keys back to the table when their window closes.

#include "mainwindow/MainWindow.h"

#include "mainwindow/PropertyPanels.h"
#include "widgets/Theme.h"
#include "widgets/ValueBox.h"
#include "windows/AboutWindow.h"
#include "windows/MoreInfoWindow.h"
#include "windows/NoxWindow.h"
#include "windows/ReportWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>

using namespace zelmora;

zelmora::ReportWindow *MainWindow::loadReportWindow()
{
    if (!frm3)
        frm3 = new ReportWindow(this);
    return frm3;
}

zelmora::MoreInfoWindow *MainWindow::loadMoreInfoWindow()
{
    if (!frm2)
        frm2 = new MoreInfoWindow(this);
    return frm2;
}

zelmora::AboutWindow *MainWindow::loadAboutWindow()
{
    if (!frmSobre)
        frmSobre = new AboutWindow(this);
    return frmSobre;
}

zelmora::NoxWindow *MainWindow::loadNoxWindow()
{
    if (!frmNox)
        frmNox = new NoxWindow(this);
    return frmNox;
}

// The end of start-up: two credit labels of the About window from their scrambled texts.
// Asking for the window loads it, hidden, and runs its load steps once.
void MainWindow::setAboutCreditLabels()
{
    AboutWindow *about = loadAboutWindow();
    about->setCredit(Credit::Developer, QString::fromStdString(creditText(Credit::Developer)));
    about->setCredit(Credit::Heading, QString::fromStdString(creditText(Credit::Heading)));
}

// The report is built from what the window shows: list item, symbol, CAS number and the 22
// captioned boxes, decimal commas and units included. 25 lines joined by CR LF.
QString MainWindow::reportText() const
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = QStringLiteral("Nome = ") + cmbN->currentText() + lineEnd;
    text += QStringLiteral("Símbolo = ") + lblSimb->text() + lineEnd;
    text += QStringLiteral("CAS-ID = ") + txtValor0->text();
    for (int i = PropertyPanels::kFirstBox; i <= PropertyPanels::kLastBox; ++i)
        text += lineEnd + panels->caption(i) + QStringLiteral(" = ") + panels->value(i);
    return text;
}

void MainWindow::cmdRel_Click()
{
    tmp->stop();
    ReportWindow *report = loadReportWindow();
    report->setReport(reportText());
    report->setWindowTitle(theme::windowTitle() + QStringLiteral(" - Dados do elemento: ") + cmbN->currentText());
    if (const auto record = ElementData::GetElementRecord(std::int16_t(selectedIndex + 1)))
        report->setPrintTitle(QString::fromStdString((*record)[ElementData::Name]));
    report->exec();
    focusTable();
}

void MainWindow::cmdNox_Click()
{
    tmp->stop();
    loadNoxWindow()->exec();
    focusTable();
}

void MainWindow::cmdInfo_Click()
{
    tmp->stop();
    loadMoreInfoWindow()->exec();
}

void MainWindow::cmdSobre_Click()
{
    tmp->stop();
    loadAboutWindow()->exec();
    focusTable();
}

void MainWindow::Picture5_Click()
{
    tmp->stop();
    loadAboutWindow()->exec();
}

void MainWindow::imgVelkarn_Click()
{
    tmp->stop();
    loadAboutWindow()->exec();
}
