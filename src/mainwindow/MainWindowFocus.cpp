// The keyboard's way round the window: Tab and Shift+Tab pass every control in reading order
// and come back round, and the lists and the search box have access keys of their own.

#include "mainwindow/MainWindow.h"

#include "mainwindow/schemes/LegendFrame.h"
#include "mainwindow/panels/PropertyPanels.h"
#include "mainwindow/search/SearchBox.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/table/SelectedElementDisplay.h"
#include "widgets/PictureWidget.h"
#include "widgets/ValueBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A caption that is never seen, only heard: its access key focuses `control` and a screen
// reader announces it with the control. The letters clash with no other access key of the
// window.
void giveAccessKey(QWidget *control, const QString &caption)
{
    auto *label = new QLabel(caption, control->parentWidget());
    label->setGeometry(QRect(control->pos(), QSize(0, 0)));
    label->setBuddy(control);
}

} // namespace

void MainWindow::orderFocus()
{
    giveAccessKey(cmbN, QStringLiteral("Elemen&to"));
    giveAccessKey(cmbTab, QStringLiteral("Tabela de &cores"));
    giveAccessKey(txtBusca, QStringLiteral("Loc&alizar elemento"));

    // The group-label options hand any focus they get to the search button, so the keyboard
    // never rests on them; kept out of the round, they cannot stop it either.
    for (QRadioButton *option : optCol)
        option->setFocusPolicy(Qt::ClickFocus);

    QList<QWidget *> order{pctTabela, selectedElement->casBox()};
    order += frmLegenda->focusOrder();
    order += {cmdA, cmbN, cmdP, txtBusca, cmdBusca, cmdA2, cmbTab, cmdP2};
    order += {cmdAni, cmdRel, cmdSobre, cmdFechar, chkOnTop, cmdNox, cmdInfo, cmdSimb1};
    order += panels->focusOrder();
    order += imgVelkarn;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
