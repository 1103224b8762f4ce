// The window's state, the map of its handlers, start-up and closing.

#include "mainwindow/MainWindow.h"

#include "mainwindow/schemes/LegendFrame.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/panels/PropertyPanels.h"
#include "mainwindow/RandomPick.h"
#include "mainwindow/schemes/SchemeTable.h"
#include "mainwindow/demo/Demo.h"
#include "mainwindow/layout/WindowFit.h"
#include "mainwindow/schemes/CurrentScheme.h"
#include "mainwindow/search/ElementSearch.h"
#include "mainwindow/search/NotFoundMessage.h"
#include "mainwindow/search/SearchBox.h"
#include "mainwindow/secondarywindows/SecondaryWindows.h"
#include "mainwindow/table/CellCaptions.h"
#include "mainwindow/table/GroupLabels.h"
#include "mainwindow/table/SelectedElementDisplay.h"
#include "widgets/ClickableLabel.h"
#include "widgets/FocusWatch.h"
#include "widgets/ModalGuard.h"
#include "widgets/PictureWidget.h"
#include "widgets/Theme.h"
#include "widgets/ValueBox.h"
#include "widgets/TextLines.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>

using zelmora::PropertyPanels;
using zelmora::SecondaryWindows;
using Window = SecondaryWindows::Window;

namespace {

const QString kMassToolTip = QStringLiteral(
    "Valores incertos estão entre parênteses. Com asterisco, valores do isótopo mais estável. Os valores têm "
    "como referência o isótopo 12 do carbono");

QString listItemText(const QString &name, int atomicNumber)
{
    return QStringLiteral("%1 - %2").arg(name).arg(atomicNumber, 3, 10, QLatin1Char('0'));
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    buildInterface();
    nameForAccessibility();
    connectHandlers();
    orderFocus();
    Form_Load();
}

MainWindow::~MainWindow() = default;

void MainWindow::setDemoDraw(std::function<double()> draw) { demo->setDraw(std::move(draw)); }

// Every event the window handles and its handler. All connections are direct: setting a
// list's index from code has run its handler to the end when the call returns.
void MainWindow::connectHandlers()
{
    using zelmora::ClickableLabel;
    using zelmora::FocusWatch;

    connect(pctTabela, &zelmora::PeriodicTable::cellPressed, this, &MainWindow::lbl_MouseDown);
    connect(pctTabela, &zelmora::PeriodicTable::cellClicked, this, &MainWindow::lbl_Click);
    connect(pctTabela, &zelmora::PeriodicTable::keyDown, this, &MainWindow::pctTabela_KeyDown);

    connect(cmbN, &QComboBox::currentIndexChanged, this, &MainWindow::cmbN_Click);
    onClick(cmdA, &MainWindow::cmdA_Click);
    onClick(cmdP, &MainWindow::cmdP_Click);

    connect(cmbTab, &QComboBox::currentIndexChanged, this, &MainWindow::cmbTab_Click);
    onClick(cmdA2, &MainWindow::cmdA2_Click);
    onClick(cmdP2, &MainWindow::cmdP2_Click);
    connect(frmLegenda, &zelmora::LegendFrame::swatchClicked, this, &MainWindow::lblLegenda_Click);
    frmLegenda->setActingSwatches([](int swatch) { return zelmora::schemeForSwatch(swatch) != nullptr; });

    onClick(cmdRel, &MainWindow::cmdRel_Click);
    onClick(cmdInfo, &MainWindow::cmdInfo_Click);
    onClick(cmdSobre, &MainWindow::cmdSobre_Click);
    connect(Picture5, &ClickableLabel::clicked, this, &MainWindow::Picture5_Click);
    connect(imgVelkarn, &zelmora::PictureWidget::clicked, this, &MainWindow::imgVelkarn_Click);
    onClick(cmdNox, &MainWindow::cmdNox_Click);
    onClick(cmdFechar, &MainWindow::cmdFechar_Click);

    for (int i = 0; i < int(optCol.size()); ++i) {
        connect(optCol[std::size_t(i)], &QAbstractButton::toggled, this, [this, i](bool selected) {
            if (selected)
                optCol_Click(i);
        });
        connect(FocusWatch::passOn(optCol[std::size_t(i)]), &FocusWatch::gotFocus, this,
                [this, i] { optCol_GotFocus(i); });
    }
    connect(chkOnTop, &QAbstractButton::toggled, this, &MainWindow::chkOnTop_Click);
    onClick(cmdSimb1, &MainWindow::cmdSimb1_Click);
    onClick(cmdAni, &MainWindow::cmdAni_Click);
    connect(demo->timer(), &QTimer::timeout, this, &MainWindow::tmp_Timer);

    connect(txtBusca, &zelmora::SearchBox::enterPressed, this, &MainWindow::txtBusca_KeyPress);
    onClick(cmdBusca, &MainWindow::cmdBusca_Click);
}

// The demo takes the steps of a user's choices: each selects through its control, so the
// control's handler runs as for the user.
zelmora::DemoSteps MainWindow::demoSteps()
{
    return {
        .chooseGroupLabels = [this](int option) { optCol.at(std::size_t(option))->setChecked(true); },
        .chooseElement = [this](int cellIndex) { cmbN->setCurrentIndex(cellIndex); },
        .chooseScheme = [this](int position) { cmbTab->setCurrentIndex(position); },
        .toggleSymbols = [this] { cmdSimb1_Click(); },
        .choosePanel = [this](int panel) { panels->selectPanel(panel); },
    };
}

void MainWindow::cmdAni_Click() { demo->toggle(); }

void MainWindow::tmp_Timer() { demo->step(); }

// A click on `button` runs `handler` unless a modal window stands in front of this one: an
// accessibility press clicks a button without any input event that could be held back.
void MainWindow::onClick(QAbstractButton *button, void (MainWindow::*handler)())
{
    connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
        if (!zelmora::behindModalWindow(button))
            (this->*handler)();
    });
}

// Runs once, while the window is still hidden.
void MainWindow::Form_Load()
{
    // The colours and symbols the cells were built with are kept by currentScheme and
    // cellCaptions.

    // The element list and the cell tool tips. Adding the first item to the empty list makes
    // it current; that is no selection yet, and the list ends with none, so that any start
    // element, the first one too, runs the selection handler.
    {
        const QSignalBlocker noSelectionYet(cmbN);
        for (std::int16_t z = 1; z <= kCellCount; ++z) {
            const std::optional<ElementData::ElementRecord> record = ElementData::GetElementRecord(z);
            if (!record)
                continue;
            const QString name = QString::fromStdString((*record)[ElementData::Name]);
            cmbN->insertItem(z - 1, listItemText(name, z));
            pctTabela->setCellToolTip(z - 1, QStringLiteral("%1 - %2").arg(z).arg(name));
            pctTabela->setCellAccessibleName(z - 1, QStringLiteral("%1, %2").arg(name).arg(z));
        }
        cmbN->setCurrentIndex(-1);
    }

    zelmora::addSchemeNames(cmbTab);
    // Found by its name, and applied alone: the schemes before it in the list would only be
    // painted on the hidden window and overwritten unseen, leaving the same colours, legend,
    // caption and scheme in force.
    if (const int summary = cmbTab->findText(zelmora::schemeName(zelmora::summaryScheme()), Qt::MatchExactly);
        summary >= 0)
        cmbTab->setCurrentIndex(summary);

    cmbN->setCurrentIndex(zelmora::random::pick(kCellCount - 1, zelmora::random::reseededDraw()));

    NumberCells();

    panels->setMassToolTip(kMassToolTip);
    panels->fillReferences();

    // A no-op while hidden; showEvent gives the table the focus.
    focusTable();
    panels->selectPanel(0);

    windows->setAboutCredits();
}

void MainWindow::NumberCells()
{
    cellCaptions->numberCells();
    focusTable();
}

void MainWindow::focusTable() { pctTabela->setFocus(Qt::OtherFocusReason); }

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    fit->opened();
    Form_Resize();
    focusTable();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fit->resized();
    Form_Resize();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fit->moved();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    fit->stateChanged(static_cast<QWindowStateChangeEvent *>(event)->oldState());
    Form_Resize();
}

void MainWindow::Form_Resize() { fit->layOut(); }

void MainWindow::cmdFechar_Click() { close(); }

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the table ends the program: every other window goes at once, without running
    // its own close handling.
    event->accept();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->hide();
    // Only a running event loop can end; without one (tests) the window just closes.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void MainWindow::cmbTab_Click()
{
    if (currentScheme->choose(cmbTab->currentIndex(), cmbTab->currentText()))
        setWindowTitle(zelmora::theme::windowTitle() + QStringLiteral(" - ") + cmbTab->currentText());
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

// Only the family swatches of the summary legend do something.
void MainWindow::lblLegenda_Click(int index)
{
    if (const zelmora::SchemeRow *family = zelmora::schemeForSwatch(index))
        cmbTab->setCurrentIndex(family->position);
}

// What a search finds is decided apart from the window; here the window acts on it. A search
// selects through cmbN and moves no focus; its keywords open their windows without switching
// the demo off, unlike the buttons that open the same windows.
void MainWindow::cmdBusca_Click()
{
    const QString typed = txtBusca->text();
    const zelmora::search::Outcome outcome = zelmora::search::decide(typed, cellCaptions->symbols());
    switch (outcome.action) {
    case zelmora::search::Action::None:
        break;
    case zelmora::search::Action::Select:
        cmbN->setCurrentIndex(outcome.atomicNumber - 1);
        break;
    case zelmora::search::Action::MoreInfo:
        windows->open(Window::MoreInfo, SecondaryWindows::kLeaveDemo);
        break;
    case zelmora::search::Action::About:
        windows->open(Window::About, SecondaryWindows::kLeaveDemo);
        break;
    case zelmora::search::Action::NotFound:
        zelmora::search::showNotFound(this, typed);
        break;
    }
}

// Enter in the box; the box has taken the key already, so nothing is typed.
void MainWindow::txtBusca_KeyPress() { cmdBusca_Click(); }

// The report is built from what the window shows, decimal commas and units included.
QString MainWindow::reportText() const
{
    std::array<std::pair<QString, QString>, PropertyPanels::kLastBox - PropertyPanels::kFirstBox + 1> boxes;
    for (int n = PropertyPanels::kFirstBox; n <= PropertyPanels::kLastBox; ++n)
        boxes[std::size_t(n - PropertyPanels::kFirstBox)] = {panels->caption(n), panels->value(n)};
    return zelmora::reportText(cmbN->currentText(), selectedElement->symbol(), selectedElement->casNumber(), boxes);
}

void MainWindow::cmdRel_Click()
{
    windows->openReport(cmbN->currentText(), reportText(), SecondaryWindows::kStopDemoThenFocusTable);
}

void MainWindow::cmdNox_Click() { windows->open(Window::Nox, SecondaryWindows::kStopDemoThenFocusTable); }

void MainWindow::cmdInfo_Click() { windows->open(Window::MoreInfo, SecondaryWindows::kStopDemo); }

void MainWindow::cmdSobre_Click() { windows->open(Window::About, SecondaryWindows::kStopDemoThenFocusTable); }

void MainWindow::Picture5_Click() { windows->open(Window::About, SecondaryWindows::kStopDemo); }

void MainWindow::imgVelkarn_Click() { windows->open(Window::About, SecondaryWindows::kStopDemo); }
