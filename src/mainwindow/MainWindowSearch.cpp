// The search box and its button. What a search finds is decided in ElementSearch.cpp; here the
// window acts on it. A search selects through cmbN, and moves no focus: the keyword windows
// open without switching the demo off, unlike the buttons that open the same windows.

#include "mainwindow/MainWindow.h"

#include "mainwindow/ElementSearch.h"
#include "mainwindow/SearchBox.h"
#include "windows/AboutWindow.h"
#include "windows/MoreInfoWindow.h"

#include <QComboBox>
#include <QMessageBox>

using namespace zelmora;

void MainWindow::cmdBusca_Click()
{
    const QString typed = txtBusca->text();
    const search::Outcome outcome = search::decide(typed, elementSymbols);
    switch (outcome.action) {
    case search::Action::None:
        break;
    case search::Action::Select:
        cmbN->setCurrentIndex(outcome.atomicNumber - 1);
        break;
    case search::Action::MoreInfo:
        loadMoreInfoWindow()->exec();
        break;
    case search::Action::About:
        loadAboutWindow()->exec();
        break;
    case search::Action::NotFound: {
        QMessageBox box(QMessageBox::Warning, search::notFoundTitle(), search::notFoundText(typed), QMessageBox::Ok,
                        this);
        box.exec();
        break;
    }
    }
}

// Enter in the box; the box has taken the key already, so nothing is typed.
void MainWindow::txtBusca_KeyPress() { cmdBusca_Click(); }
