// The window's state, start-up and closing.

#include "mainwindow/MainWindow.h"

#include "mainwindow/ColorValues.h"
#include "mainwindow/ElementCell.h"
#include "mainwindow/PropertyPanels.h"
#include "mainwindow/RandomPick.h"
#include "mainwindow/TableCanvas.h"
#include "mainwindow/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QThread>

namespace {

const QString kMassToolTip = QStringLiteral(
    "Valores incertos estão entre parênteses. Com asterisco, valores do isótopo mais estável. O valores têm "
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
    for (zelmora::ElementCell *cell : lbl)
        cell->holdBackColor(true);
    Form_Load();
    for (zelmora::ElementCell *cell : lbl)
        cell->holdBackColor(false);
}

MainWindow::~MainWindow() = default;

void MainWindow::Form_Load()
{
    // 1. The design colours and symbols of the cells.
    for (std::size_t i = 0; i < lbl.size(); ++i) {
        initialColors[i] = zelmora::toColorValue(lbl[i]->backColor());
        elementSymbols[i] = lbl[i]->text();
    }

    // 2. The element list and the cell tool tips. The selection handler is connected only
    // once the list is full: adding the first item makes it current.
    for (std::int16_t z = 1; z <= kCellCount; ++z) {
        currentRecord = ElementData::GetElementRecord(z);
        if (!currentRecord)
            continue;
        const QString name = QString::fromStdString((*currentRecord)[ElementData::Name]);
        cmbN->insertItem(z - 1, listItemText(name, z));
        lbl[std::size_t(z - 1)]->setToolTip(QStringLiteral("%1 - %2").arg(z).arg(name));
    }
    cmbN->setCurrentIndex(-1); // so that any start element, the first one too, runs the handler
    connectSelection();

    // 3, 4. The scheme list, ending in the summary scheme.
    addSchemeNames();
    selectSummaryScheme();

    // 5. A random start element.
    cmbN->setCurrentIndex(zelmora::random::pick(kCellCount - 1, zelmora::random::reseededDraw()));

    // 6. Where the table stands by design, in twips (Left 0, Top -300), for the layout when
    // the window is restored.
    tableOrigin = QPoint(zelmora::pixelsToTwips(picTela->x()), zelmora::pixelsToTwips(picTela->y()));

    // 7.
    for (QLabel *label : lblPeriodo)
        label->setToolTip(QStringLiteral("Períodos"));
    for (QLabel *label : lblfamilia)
        label->setToolTip(QStringLiteral("Grupos"));

    // 8.
    NumberCells();

    // 9, 10.
    panels->setMassToolTip(kMassToolTip);
    panels->fillReferences();

    // 11, 12. The focus request is a no-op while hidden; showEvent gives the table the focus.
    focusTable();
    panels->selectPanel(0);
}

void MainWindow::NumberCells()
{
    for (std::size_t i = 0; i < lbl.size(); ++i) {
        lbl[i]->setText(lbl[i]->text() + QStringLiteral("\r\n") + QString::number(i + 1));
        lbl[i]->setFontSize(8);
    }
    focusTable();
}

void MainWindow::focusTable()
{
    if (pctTabela)
        pctTabela->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred on the screen the window opens on.
    if (const QScreen *display = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(display->availableGeometry().center());
        move(frame.topLeft());
    }
    focusTable();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The border is fixed: only maximising (or full screen) changes the size.
    const bool normalState = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    if (normalState && size() != minimumSize())
        resize(minimumSize());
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
