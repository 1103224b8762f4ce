// The map of every event to its handler, start-up, the handlers themselves and closing. Each
// handler does a step or two on the window's own controls and hands the rest to a part.

#include "mainwindow/MainWindow.h"

#include "mainwindow/PeriodicTable.h"
#include "mainwindow/RandomPick.h"
#include "mainwindow/TableGrid.h"
#include "mainwindow/demo/Demo.h"
#include "mainwindow/layout/WindowFit.h"
#include "mainwindow/printing/TableHandout.h"
#include "mainwindow/printing/TablePrinting.h"
#include "mainwindow/panels/PropertyPanels.h"
#include "mainwindow/schemes/CurrentScheme.h"
#include "mainwindow/schemes/LegendFrame.h"
#include "mainwindow/schemes/SchemeTable.h"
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
#include "widgets/StayOnTop.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>

#include <optional>

using namespace zelmora;
using Window = SecondaryWindows::Window;

namespace {

const QString kMassToolTip = QStringLiteral(
    "Valores incertos estão entre parênteses. Com asterisco, valores do isótopo mais estável. Os valores têm "
    "como referência o isótopo 12 do carbono");

QString listItemText(const QString &name, int atomicNumber)
{
    return QStringLiteral("%1 - %2").arg(name).arg(atomicNumber, 3, 10, QLatin1Char('0'));
}

// The atomic number ends every item of the element list as three digits.
int atomicNumberOf(const QString &itemText)
{
    bool ok = false;
    const int z = itemText.right(3).toInt(&ok);
    return ok ? z : 0;
}

// The step buttons beside a list: one item back or on, none past either end.
void stepList(QComboBox *list, int step)
{
    const int to = list->currentIndex() + step;
    if (to >= 0 && to < list->count())
        list->setCurrentIndex(to);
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
    connect(pctTabela, &PeriodicTable::cellPressed, this, &MainWindow::lbl_MouseDown);
    connect(pctTabela, &PeriodicTable::cellClicked, this, &MainWindow::lbl_Click);
    connect(pctTabela, &PeriodicTable::keyDown, this, &MainWindow::pctTabela_KeyDown);

    connect(cmbN, &QComboBox::currentIndexChanged, this, &MainWindow::cmbN_Click);
    onClick(cmdA, &MainWindow::cmdA_Click);
    onClick(cmdP, &MainWindow::cmdP_Click);

    connect(cmbTab, &QComboBox::currentIndexChanged, this, &MainWindow::cmbTab_Click);
    onClick(cmdA2, &MainWindow::cmdA2_Click);
    onClick(cmdP2, &MainWindow::cmdP2_Click);
    connect(frmLegenda, &LegendFrame::swatchClicked, this, &MainWindow::lblLegenda_Click);
    connect(frmLegenda, &LegendFrame::temperatureChanged, this, &MainWindow::sldTemperatura_Change);
    frmLegenda->setActingSwatches([](int swatch) { return schemeForSwatch(swatch) != nullptr; });

    onClick(cmdRel, &MainWindow::cmdRel_Click);
    onClick(cmdInfo, &MainWindow::cmdInfo_Click);
    onClick(cmdSobre, &MainWindow::cmdSobre_Click);
    connect(Picture5, &ClickableLabel::clicked, this, &MainWindow::Picture5_Click);
    connect(imgVelkarn, &PictureWidget::clicked, this, &MainWindow::imgVelkarn_Click);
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

    connect(txtBusca, &SearchBox::enterPressed, this, &MainWindow::txtBusca_KeyPress);
    onClick(cmdBusca, &MainWindow::cmdBusca_Click);

    // Printing, saving and copying the table (Ctrl+P, Ctrl+S, Ctrl+Shift+C and the table's
    // menu) stop the demo first, as the buttons that open windows do.
    connect(printing, &TablePrinting::openingWindow, demo, &Demo::stop);
    connect(pctTabela, &PeriodicTable::contextMenuRequested, printing,
            [this](int, const QPoint &globalPos) { printing->showMenu(globalPos); });
}

// The demo takes the steps of a user's choices: each selects through its control, so the
// control's handler runs as for the user.
DemoSteps MainWindow::demoSteps()
{
    return {
        .chooseGroupLabels = [this](int option) { optCol.at(std::size_t(option))->setChecked(true); },
        .chooseElement = [this](int cellIndex) { cmbN->setCurrentIndex(cellIndex); },
        .chooseScheme = [this](int position) { cmbTab->setCurrentIndex(position); },
        .toggleSymbols = [this] { cmdSimb1_Click(); },
        .choosePanel = [this](int panel) { panels->selectPanel(panel); },
    };
}

// A click on `button` runs `handler` unless a modal window stands in front of this one: an
// accessibility press clicks a button without any input event that could be held back.
void MainWindow::onClick(QAbstractButton *button, void (MainWindow::*handler)())
{
    connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
        if (!behindModalWindow(button))
            (this->*handler)();
    });
}

// Runs once, while the window is still hidden.
void MainWindow::Form_Load()
{
    // The colours and symbols the cells were built with are kept by currentScheme and
    // cellCaptions, which were built with them.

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

    addSchemeNames(cmbTab);
    // Found by its name, and applied alone: the schemes before it in the list would only be
    // painted on the hidden window and overwritten unseen, leaving the same colours, legend,
    // caption and scheme in force.
    const int summary = cmbTab->findText(schemeName(summaryScheme()), Qt::MatchExactly);
    if (summary >= 0)
        cmbTab->setCurrentIndex(summary);

    cmbN->setCurrentIndex(random::pick(kCellCount - 1, random::reseededDraw()));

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

// The one selection path: whoever selects an element sets cmbN's index, and this alone
// highlights the cell and writes every display field.
void MainWindow::cmbN_Click()
{
    // Every item ends in its atomic number; only "no item" (before start-up) has none.
    const int z = atomicNumberOf(cmbN->currentText());
    if (z < 1 || z > kCellCount)
        return;
    const int index = z - 1;

    // The frame and the bold type move together; re-selecting the same element keeps them.
    pctTabela->setSelectedCell(index);
    frmLegenda->setSelectedElement(z);
    const std::optional<ElementData::ElementRecord> record = ElementData::GetElementRecord(std::int16_t(z));
    panels->showElement(std::int16_t(z), record, cellCaptions->symbol(index));
    selectedElement->showElement(cellCaptions->symbol(index), z,
                                 panels->value(PropertyPanels::box(ElementData::AtomicMass)), record);
    selectedIndex = std::int16_t(index);
}

// Any mouse button selects.
void MainWindow::lbl_MouseDown(int index, Qt::MouseButton)
{
    cmbN->setCurrentIndex(index);
    focusTable();
}

void MainWindow::lbl_Click(int) { focusTable(); }

// Right and Left step through the list; Up and Down go to the cell in the same column one row
// away, where an empty place or a marker means no move.
void MainWindow::pctTabela_KeyDown(int key)
{
    const int listIndex = cmbN->currentIndex();
    std::optional<int> to;
    switch (key) {
    case Qt::Key_Right:
        to = listIndex + 1;
        break;
    case Qt::Key_Left:
        to = listIndex - 1;
        break;
    case Qt::Key_Up:
        to = grid::cellAbove(selectedIndex);
        break;
    case Qt::Key_Down:
        to = grid::cellBelow(selectedIndex);
        break;
    default:
        break;
    }
    if (to && *to >= 0 && *to < kCellCount)
        cmbN->setCurrentIndex(*to);
}

void MainWindow::cmdA_Click() { stepList(cmbN, -1); }

void MainWindow::cmdP_Click() { stepList(cmbN, +1); }

void MainWindow::cmbTab_Click()
{
    if (currentScheme->choose(cmbTab->currentIndex(), cmbTab->currentText()))
        setWindowTitle(theme::windowTitle() + QStringLiteral(" - ") + cmbTab->currentText());
}

// The temperature's slider or boxes moved.
void MainWindow::sldTemperatura_Change() { currentScheme->temperatureChanged(); }

void MainWindow::cmdA2_Click() { stepList(cmbTab, -1); }

void MainWindow::cmdP2_Click() { stepList(cmbTab, +1); }

// Only the family swatches of the summary legend do something.
void MainWindow::lblLegenda_Click(int index)
{
    if (const SchemeRow *family = schemeForSwatch(index))
        cmbTab->setCurrentIndex(family->position);
}

// The style not in force became selected; the options run this for no other change.
void MainWindow::optCol_Click(int index)
{
    groupLabels->showStyle(GroupLabels::Style(index));
    focusTable();
}

// The style options never keep the focus, so the keyboard cannot change the style.
void MainWindow::optCol_GotFocus(int) { cmdBusca->setFocus(Qt::OtherFocusReason); }

void MainWindow::chkOnTop_Click()
{
    const bool onTop = chkOnTop->isChecked();
    setStaysOnTop(this, onTop);
    windows->setStaysOnTop(onTop);
}

void MainWindow::cmdSimb1_Click()
{
    cellCaptions->toggle();
    focusTable();
}

void MainWindow::cmdAni_Click() { demo->toggle(); }

void MainWindow::tmp_Timer() { demo->step(); }

// What a search finds is decided apart from the window; here the window acts on it. A search
// selects through cmbN and moves no focus; its keywords open their windows without switching
// the demo off, unlike the buttons that open the same windows.
void MainWindow::cmdBusca_Click()
{
    const QString typed = txtBusca->text();
    const search::Outcome outcome = search::decide(typed, cellCaptions->symbols());
    switch (outcome.action) {
    case search::Action::None:
        break;
    case search::Action::Select:
        cmbN->setCurrentIndex(outcome.atomicNumber - 1);
        txtBusca->announceFound(pctTabela->cellAccessibleName(outcome.atomicNumber - 1));
        break;
    case search::Action::MoreInfo:
        windows->open(Window::MoreInfo, SecondaryWindows::kLeaveDemo);
        break;
    case search::Action::About:
        windows->open(Window::About, SecondaryWindows::kLeaveDemo);
        break;
    case search::Action::NotFound:
        search::showNotFound(this, typed);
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

// The table's page as the window shows it now: its scheme, its cells and the captions on the
// table in the style in force.
handout::Content MainWindow::handoutContent() const
{
    std::vector<handout::TableCaption> captions;
    for (const QLabel *label : groupLabels->shownLabels())
        captions.push_back(handout::captionOf(*label));
    for (const QLabel *marker : markers)
        if (!marker->isHidden())
            captions.push_back(handout::captionOf(*marker));
    const SchemeRow *scheme = schemeNamed(cmbTab->currentText());
    return handout::makeContent(*pctTabela, scheme ? *scheme : summaryScheme(), std::move(captions),
                                frmLegenda->temperature());
}

void MainWindow::cmdRel_Click()
{
    const auto record = ElementData::GetElementRecord(std::int16_t(selectedIndex + 1));
    const QString name = record ? QString::fromStdString((*record)[ElementData::Name]) : QString();
    windows->openReport(cmbN->currentText(), name, reportText(), SecondaryWindows::kStopDemoThenFocusTable);
}

void MainWindow::cmdNox_Click() { windows->open(Window::Nox, SecondaryWindows::kStopDemoThenFocusTable); }

void MainWindow::cmdInfo_Click() { windows->open(Window::MoreInfo, SecondaryWindows::kStopDemo); }

void MainWindow::cmdSobre_Click() { windows->open(Window::About, SecondaryWindows::kStopDemoThenFocusTable); }

void MainWindow::Picture5_Click() { windows->open(Window::About, SecondaryWindows::kStopDemo); }

void MainWindow::imgVelkarn_Click() { windows->open(Window::About, SecondaryWindows::kStopDemo); }
