#pragma once

#include "elementdata/ElementData.h"

#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace zelmora {

class ValueBox;

// The selected element on the table canvas, in the empty corner above the transition metals,
// read like a large cell: the symbol (lblSimb) on the left, the atomic number (lblZ) and mass
// (lblA) beside it, the CAS number (txtValor(0)) below under its caption.
class SelectedElementDisplay
{
public:
    explicit SelectedElementDisplay(QWidget *table);

    // The symbol alone, whatever the cells show, and the mass as its panel box shows it. Without
    // a record the CAS number stays as it was.
    void showElement(const QString &symbol, int atomicNumber, const QString &mass,
                     const std::optional<ElementData::ElementRecord> &record);

    QString symbol() const;
    QString casNumber() const;
    // txtValor(0), which the keyboard reaches after the table.
    ValueBox *casBox() const { return txtValor0; }

private:
    QLabel *lblSimb;
    QLabel *lblZ;
    QLabel *lblA;
    ValueBox *txtValor0;
};

} // namespace zelmora
