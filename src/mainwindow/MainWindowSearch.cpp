// The search box and its button. What a search finds is decided in ElementSearch.cpp; here the
// window acts on it. A search selects through cmbN, and moves no focus: the keyword windows
// open without switching the demo off, unlike the buttons that open the same windows.

#include "mainwindow/MainWindow.h"

#include "mainwindow/ElementSearch.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/SearchBox.h"
#include "windows/AboutWindow.h"
#include "windows/MoreInfoWindow.h"

#include <QComboBox>
#include <QMessageBox>
#include <QScreen>

using namespace zelmora;

namespace {

// The warning names the search text; one too wide for half the screen is shown elided, whole in
// the box's details, so the box never runs off the screen.
void showNotFound(QWidget *parent, const QString &typed)
{
    QMessageBox box(QMessageBox::Warning, search::notFoundTitle(), QString(), QMessageBox::Ok, parent);
    const QScreen *display = parent->screen();
    const int room = display ? display->availableGeometry().width() / 2 : 400;
    const QString shown = box.fontMetrics().elidedText(typed, Qt::ElideRight, room);
    box.setText(search::notFoundText(shown));
    if (shown != typed)
        box.setDetailedText(typed);
    box.exec();
}

} // namespace

void MainWindow::cmdBusca_Click()
{
    const QString typed = txtBusca->text();
    const search::Outcome outcome = search::decide(typed, elementSymbols);
    switch (outcome.action) {
    case search::Action::None:
        break;
    case search::Action::Select:
        cmbN->setCurrentIndex(outcome.atomicNumber - 1);
        txtBusca->announceFound(pctTabela->cellAccessibleName(outcome.atomicNumber - 1));
        break;
    case search::Action::MoreInfo:
        loadMoreInfoWindow()->exec();
        break;
    case search::Action::About:
        loadAboutWindow()->exec();
        break;
    case search::Action::NotFound:
        showNotFound(this, typed);
        break;
    }
}

// Enter in the box; the box has taken the key already, so nothing is typed.
void MainWindow::txtBusca_KeyPress() { cmdBusca_Click(); }
