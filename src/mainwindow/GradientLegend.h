#pragma once

#include "elementdata/ElementValues.h"

#include <QWidget>

#include <optional>

namespace zelmora {

struct SchemeRow;

// The legend of the value gradients (inside pctLeg_12, above its "Sem dados" row): the
// scheme's name, its scale and unit, the colour bar from the smallest to the largest value of
// the records, and the selected element's value, marked on the bar and written below it.
class GradientLegend : public QWidget
{
    Q_OBJECT

public:
    explicit GradientLegend(QWidget *panel);

    // A gradient scheme's legend; any other scheme clears it.
    void setScheme(const SchemeRow &scheme);
    void setSelectedElement(int atomicNumber); // 1..118; anything else shows none

    std::optional<ElementData::Property> property() const { return m_property; }
    QString selectedText() const; // "Fe: 7,86 g/cm³", as written below the bar

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString scaleText() const; // "Escala linear", "Escala logarítmica"
    QString unitText() const;
    void describe();

    const SchemeRow *m_scheme = nullptr;
    std::optional<ElementData::Property> m_property;
    int m_selected = 0;
};

} // namespace zelmora
