/*
 * Builds the selected-element corner of the table canvas and fills it on demand. The constructor
 * places captions and placeholder texts ("Xxx", "ZZZ", "AAA", "CAS-ID"). showElement overwrites
 * the symbol, number and mass and, given a record, the CAS number. symbol() and casNumber() read
 * back whatever the widgets show, so before the first showElement they return the placeholders.
 */
#include "mainwindow/table/SelectedElementDisplay.h"

#include "widgets/Palette.h"
#include "widgets/Theme.h"
#include "widgets/ValueBox.h"
#include "widgets/WidgetBuild.h"

#include <QLabel>

namespace zelmora {

// Number and mass share the type of the markers and of the lists: each further font costs
// start-up time to load.
SelectedElementDisplay::SelectedElementDisplay(QWidget *table)
{
    QLabel *symbolCaption = build::label(table, QStringLiteral("lblSimbolo"), QStringLiteral("Símbolo"), 1440, 330,
                                         1200, 210);
    paint(symbolCaption, theme::kCanvas, theme::kCaptionGrey);

    lblSimb = build::label(table, QStringLiteral("lblSimb"), QStringLiteral("Xxx"), 1440, 510, 1200, 630);
    lblSimb->setFont(theme::sansFont(26, true));
    lblSimb->setToolTip(QStringLiteral("Símbolo"));

    lblZ = build::label(table, QStringLiteral("lblZ"), QStringLiteral("ZZZ"), 2700, 480, 1500, 390);
    lblZ->setFont(theme::sansFont(18));
    lblZ->setToolTip(QStringLiteral("Número Atômico"));

    lblA = build::label(table, QStringLiteral("lblA"), QStringLiteral("AAA"), 2700, 840, 2400, 300);
    lblA->setFont(theme::sansFont(12));
    lblA->setToolTip(QStringLiteral("Massa Atômica"));

    QLabel *casCaption = build::label(table, QStringLiteral("lblCASID"), QStringLiteral("CAS-ID"), 1440, 1230, 660,
                                      270);
    paint(casCaption, theme::kCanvas, theme::kCaptionGrey);

    txtValor0 = new ValueBox(0, table);
    build::place(txtValor0, 2100, 1200, 1650, 300);
    paintTextBox(txtValor0, theme::kValueBack, theme::kValueText);
    txtValor0->setText(QStringLiteral("CAS-ID"));
    // The caption becomes the box's buddy, and its text the box's accessible name, so the box is
    // announced as "CAS-ID".
    casCaption->setBuddy(txtValor0);
    txtValor0->setAccessibleName(casCaption->text());
}

void SelectedElementDisplay::showElement(const QString &symbol, int atomicNumber, const QString &mass,
                                         const std::optional<ElementData::ElementRecord> &record)
{
    lblSimb->setText(symbol);
    lblA->setText(mass);
    // The atomic number is shown in plain decimal; the mass is used exactly as the caller
    // formatted it.
    lblZ->setText(QString::number(atomicNumber));
    // With no record, the box keeps its previous text, which may belong to the element shown
    // before.
    if (record)
        txtValor0->setText(QString::fromStdString((*record)[ElementData::CasNumber]));
}

QString SelectedElementDisplay::symbol() const { return lblSimb->text(); }

QString SelectedElementDisplay::casNumber() const { return txtValor0->text(); }

} // namespace zelmora
