// The table on paper and in files: the page as the window shows it now, its scheme, its cells
// and the captions on the table in the style in force. TablePrinting prints, saves and copies it.

#include "mainwindow/MainWindow.h"

#include "mainwindow/LegendFrame.h"
#include "mainwindow/SchemeTable.h"
#include "mainwindow/TableHandout.h"

#include <QComboBox>
#include <QLabel>

using namespace zelmora;

handout::Content MainWindow::handoutContent() const
{
    std::vector<handout::TableCaption> captions;
    const auto add = [&captions](const QLabel *label) {
        if (!label->isHidden())
            captions.push_back(handout::captionOf(*label));
    };
    std::for_each(lblPeriodo.begin(), lblPeriodo.end(), add);
    std::for_each(lblfamilia.begin(), lblfamilia.end(), add);
    std::for_each(markers.begin(), markers.end(), add);
    const SchemeRow *scheme = schemeNamed(cmbTab->currentText());
    return handout::makeContent(*pctTabela, scheme ? *scheme : summaryScheme(), std::move(captions),
                                frmLegenda->temperature());
}
