// STUB: replaced by the property-panel work.
#include "mainwindow/PropertyPanels.h"

#include "mainwindow/ValueBox.h"

namespace zelmora {

// Parented to the area, so the object is deleted together with it.
PropertyPanels::PropertyPanels(QWidget *area, QWidget *focusTarget)
    : QObject(area)
    , m_focusTarget(focusTarget)
{
}

// Numbers outside kFirstBox..kLastBox give nullptr instead of indexing m_boxes.
ValueBox *PropertyPanels::valueBox(int n) const { return n >= kFirstBox && n <= kLastBox ? m_boxes[std::size_t(n)] : nullptr; }
void PropertyPanels::setValue(int, const QString &) {}
QString PropertyPanels::value(int) const { return {}; }
void PropertyPanels::selectPanel(int) {}
int PropertyPanels::currentPanel() const { return 0; }
void PropertyPanels::fillReferences() {}
void PropertyPanels::setMassToolTip(const QString &) {}
void PropertyPanels::optPropriedades_Click(int) {}

} // namespace zelmora
