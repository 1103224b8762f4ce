// What screen readers hear: the names of the controls that have no caption of their own,
// and each cell's description, worked out only when asked for, so schemes repaint at no cost.

#include "mainwindow/MainWindow.h"

#include "mainwindow/LegendFrame.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/SchemeTable.h"
#include "mainwindow/SearchBox.h"
#include "widgets/ClickableLabel.h"
#include "widgets/PictureWidget.h"
#include "widgets/ValueBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void MainWindow::nameForAccessibility()
{
    const QString about = QStringLiteral("Sobre o Zelmora");
    const std::pair<QWidget *, QString> names[] = {
        {picTela, QStringLiteral("Tabela periódica")},
        {pctTabela, QStringLiteral("Tabela periódica")},
        {frmLegenda, QStringLiteral("Legenda")},
        {Picture3, QStringLiteral("Numeração dos grupos")},
        {Picture4, QStringLiteral("Controles")},
        {cmbN, QStringLiteral("Elemento")},
        {pctTab1, QStringLiteral("Tabelas de cores")},
        {cmbTab, QStringLiteral("Tabela de cores")},
        {Picture6, QStringLiteral("Localizar")},
        {txtBusca, QStringLiteral("Localizar elemento")},
        {cmdBusca, QStringLiteral("Localizar")},
        {Picture2, QStringLiteral("Botões")},
        {Picture5, about},
        {imgVelkarn, about},
        {imgFundo, QStringLiteral("Imagem de fundo")},
        {pctTopo, QStringLiteral("Faixa decorativa")},
    };
    for (const auto &[widget, name] : names)
        widget->setAccessibleName(name);
    // A list's edit field and drop-down are reached on their own; they carry its name.
    for (QComboBox *list : {cmbN, cmbTab}) {
        list->lineEdit()->setAccessibleName(list->accessibleName());
        list->view()->setAccessibleName(list->accessibleName());
    }

    if (auto *casCaption = pctTabela->findChild<QLabel *>(QStringLiteral("lblCASID"))) {
        casCaption->setBuddy(txtValor0);
        txtValor0->setAccessibleName(casCaption->text());
    }

    pctTabela->setCellDescriber([this](int index) { return cellDescription(index); });
    pctTabela->setCellNoter([this](int index) { return cellNote(index); });
}

// Under a value scheme, the cell's value or its state at the temperature, in words.
QString MainWindow::cellNote(int index) const
{
    if (currentScheme < 0 || currentScheme >= zelmora::kSchemeCount)
        return {};
    return zelmora::schemeCellNote(zelmora::kSchemes[std::size_t(currentScheme)], index, frmLegenda->temperature());
}

// The state at normal conditions (what the text colour tells) and the class the current
// scheme's colour gives the cell, "Sólido; Metais de Transição", or under a value scheme what
// the cell's tool tip says of it, "Sólido; Densidade: 7,86 g/cm³", "Sólido; Sólido a 298,15 K".
QString MainWindow::cellDescription(int index) const
{
    if (index < 0 || index >= kCellCount)
        return {};
    QString description = QString::fromStdString(ElementData::GetStateAtCNTP(std::int16_t(index + 1)));
    if (const QString note = cellNote(index); !note.isEmpty()) {
        // A value alone says little to whom cannot see the legend: the scheme names it.
        const zelmora::SchemeRow &scheme = zelmora::kSchemes[std::size_t(currentScheme)];
        if (scheme.source == zelmora::ColorSource::ValueGradient)
            return description + QStringLiteral("; ") + zelmora::schemeName(scheme) + QStringLiteral(": ") + note;
        return description + QStringLiteral("; ") + note;
    }
    if (currentScheme >= 0 && currentScheme < zelmora::kSchemeCount) {
        const QString schemeClass = zelmora::schemeClassName(zelmora::kSchemes[std::size_t(currentScheme)],
                                                             pctTabela->cellBackColor(index));
        if (!schemeClass.isEmpty())
            description += QStringLiteral("; ") + schemeClass;
    }
    return description;
}
