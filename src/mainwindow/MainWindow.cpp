// The window's state, the map of its handlers, start-up and closing.

#include "mainwindow/MainWindow.h"

#include "mainwindow/LegendFrame.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/PropertyPanels.h"
#include "mainwindow/RandomPick.h"
#include "mainwindow/SchemeTable.h"
#include "mainwindow/SearchBox.h"
#include "mainwindow/TablePrinting.h"
#include "widgets/ClickableLabel.h"
#include "widgets/FocusWatch.h"
#include "widgets/ModalGuard.h"
#include "widgets/PictureWidget.h"
#include "widgets/ScrollView.h"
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

void MainWindow::setDemoDraw(std::function<double()> draw) { demoDraw = std::move(draw); }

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
    connect(frmLegenda, &zelmora::LegendFrame::temperatureChanged, this, &MainWindow::sldTemperatura_Change);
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
    connect(tmp, &QTimer::timeout, this, &MainWindow::tmp_Timer);

    connect(txtBusca, &zelmora::SearchBox::enterPressed, this, &MainWindow::txtBusca_KeyPress);
    onClick(cmdBusca, &MainWindow::cmdBusca_Click);

    // Printing, saving and copying the table (Ctrl+P, Ctrl+S, Ctrl+Shift+C and the table's
    // menu) stop the demo first, as the buttons that open windows do.
    printing = new zelmora::TablePrinting(this, [this] { return handoutContent(); });
    connect(printing, &zelmora::TablePrinting::openingWindow, tmp, &QTimer::stop);
    connect(pctTabela, &zelmora::PeriodicTable::contextMenuRequested, printing,
            [this](int, const QPoint &globalPos) { printing->showMenu(globalPos); });
}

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
    // The colours and symbols the cells were built with.
    for (int i = 0; i < kCellCount; ++i) {
        initialColors[std::size_t(i)] = pctTabela->cellBackColor(i);
        elementSymbols[std::size_t(i)] = pctTabela->cellText(i);
    }

    // The element list and the cell tool tips. Adding the first item to the empty list makes
    // it current; that is no selection yet, and the list ends with none, so that any start
    // element, the first one too, runs the selection handler.
    {
        const QSignalBlocker noSelectionYet(cmbN);
        for (std::int16_t z = 1; z <= kCellCount; ++z) {
            currentRecord = ElementData::GetElementRecord(z);
            if (!currentRecord)
                continue;
            const QString name = QString::fromStdString((*currentRecord)[ElementData::Name]);
            cmbN->insertItem(z - 1, listItemText(name, z));
            pctTabela->setCellToolTip(z - 1, QStringLiteral("%1 - %2").arg(z).arg(name));
            pctTabela->setCellAccessibleName(z - 1, QStringLiteral("%1, %2").arg(name).arg(z));
        }
        cmbN->setCurrentIndex(-1);
    }

    addSchemeNames();
    selectSummaryScheme();

    cmbN->setCurrentIndex(zelmora::random::pick(kCellCount - 1, zelmora::random::reseededDraw()));

    // Where the table stands when the window opens (Left 0, Top -300), for the layout when
    // the window is restored.
    tableOrigin = QPoint(zelmora::pixelsToTwips(picTela->x()), zelmora::pixelsToTwips(picTela->y()));

    for (QLabel *label : lblPeriodo)
        label->setToolTip(QStringLiteral("Períodos"));
    for (QLabel *label : lblfamilia)
        label->setToolTip(QStringLiteral("Grupos"));

    NumberCells();

    panels->setMassToolTip(kMassToolTip);
    panels->fillReferences();

    // A no-op while hidden; showEvent gives the table the focus.
    focusTable();
    panels->selectPanel(0);

    setAboutCreditLabels();
}

void MainWindow::NumberCells()
{
    const zelmora::PeriodicTable::UpdateBatch oneRepaint(*pctTabela);
    for (int i = 0; i < kCellCount; ++i) {
        pctTabela->setCellText(i, pctTabela->cellText(i) + QStringLiteral("\r\n") + QString::number(i + 1));
        pctTabela->setCellPointSize(i, kNumberedCellPointSize);
    }
    focusTable();
}

void MainWindow::focusTable() { pctTabela->setFocus(Qt::OtherFocusReason); }

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    fitToScreen();
    centreOnNextLayout = true;
    Form_Resize();
    focusTable();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (view)
        view->setGeometry(rect());
    // The border is fixed: only maximising (or full screen) changes the size.
    const bool normalState = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    if (normalState && size() != minimumSize())
        resize(minimumSize());
    Form_Resize();
}

// The window manager's frame is known once it has framed the window, and a move may take the
// window to another screen: either may leave less room.
void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitToScreen();
}

// Where the screen's room, less the window manager's frame, is smaller than its full size,
// the window takes what there is and its view scrolls.
QSize MainWindow::normalSize() const
{
    const QScreen *display = screen();
    if (!display)
        return fullSize();
    const QSize frame = frameGeometry().size() - size();
    return fullSize().boundedTo(display->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

bool MainWindow::screenHasRoomFor(QSize size) const
{
    const QScreen *display = screen();
    if (!display)
        return true;
    const QSize room = display->availableGeometry().size() - (frameGeometry().size() - this->size());
    return size.width() <= room.width() && size.height() <= room.height();
}

// The area fills the window and is at least `needed` large. Where the screen has not the room
// for that, it goes into a view that scrolls, for good: a view costs start-up time that a
// screen with room never pays.
void MainWindow::showContent(QSize needed)
{
    if (!view && screenHasRoomFor(needed)) {
        area->setGeometry(QRect(QPoint(0, 0), size().expandedTo(needed)));
        return;
    }
    if (!view) {
        view = new zelmora::ScrollView(this, area);
        view->show();
    }
    view->setContentMinimumSize(needed);
}

// In the normal state only: a maximised window has a frame of another size, and a larger
// minimum would grow it past the screen.
void MainWindow::fitToScreen()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QSize normal = normalSize();
    if (normal == minimumSize())
        return;
    setMinimumSize(normal);
    resize(normal);
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates enlargedOrHidden = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    if ((static_cast<QWindowStateChangeEvent *>(event)->oldState() & enlargedOrHidden)
        && !(windowState() & enlargedOrHidden)) {
        fitToScreen();
        centreOnNextLayout = true; // restored
    }
    Form_Resize();
}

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
