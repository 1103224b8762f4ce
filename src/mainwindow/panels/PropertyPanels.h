#pragma once

#include "elementdata/ElementData.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace zelmora {

class ReadOnlyTextBox;
class ValueBox;

// The four property panels of the lower area (general, physical, electronic, references),
// their option buttons, the value boxes txtValor(1..22) with their caption labels, the two note
// boxes and the reference box. The panels are stacked at one place; one is visible at a time.
class PropertyPanels : public QObject
{
    Q_OBJECT

public:
    // Builds every control as a child of `area` (Picture4). After a panel switch the keyboard
    // focus goes to `focusTarget` (the table canvas).
    PropertyPanels(QWidget *area, QWidget *focusTarget);

    // Boxes 1 to 18 show the record slots of the same numbers, AtomicNumber to EnglishName;
    // the four after them the texts derived from the atomic number and the Spanish name.
    static constexpr int box(ElementData::Slot slot) { return int(slot); }
    static constexpr int kFirstBox = int(ElementData::AtomicNumber);
    static constexpr int kLastRecordBox = int(ElementData::EnglishName);
    static constexpr int kLatticeBox = kLastRecordBox + 1;
    static constexpr int kStateBox = kLatticeBox + 1;
    static constexpr int kOriginBox = kStateBox + 1;
    static constexpr int kSpanishNameBox = kOriginBox + 1;
    static constexpr int kLastBox = kSpanishNameBox;
    static constexpr int kPanelCount = 4;

    // Every box shows element `atomicNumber`: the record's slots (without a record those
    // boxes keep what they show) with each ion's charge on the ionic radii and the unit on a
    // known conductivity, then the derived texts. `symbol` names the ions.
    void showElement(std::int16_t atomicNumber, const std::optional<ElementData::ElementRecord> &record,
                     const QString &symbol);

    // Box n (1..22); nullptr outside that range.
    ValueBox *valueBox(int n) const;

    // Writes box n (the conversion has run when this returns) and reads back what it shows;
    // out-of-range numbers are ignored / give an empty text.
    void setValue(int n, const QString &text);
    QString value(int n) const;

    // The caption of box n (its label lblNome(n)); empty outside 1..22.
    QString caption(int n) const;

    // Selects optPropriedades(index) as a click does; the panel switch has run on return, also
    // when that option was already selected. Indexes outside 0..3 are ignored.
    void selectPanel(int index);

    // Start-up: the reference text into txtRefBibliografica.
    void fillReferences();

    // Start-up: the mass tool tip on txtValor(2) and its caption lblNome(2).
    void setMassToolTip(const QString &toolTip);

    // The controls the keyboard reaches, in reading order: the options, then each panel's boxes
    // row by row and its note box. Tab passes over those of the hidden panels.
    QList<QWidget *> focusOrder() const;

private:
    void buildFrames(QWidget *area);
    void buildOptions(QWidget *area);
    void buildValueBoxes();
    void buildTextBoxes();
    void optPropriedades_Click(int index);
    void makeTabStop(int index);
    void focusTable();

    QPointer<QWidget> m_focusTarget;
    QButtonGroup *m_optionGroup = nullptr;
    QStackedWidget *m_stack = nullptr;
    std::array<QGroupBox *, kPanelCount> m_frames{};
    std::array<QRadioButton *, kPanelCount> m_options{};
    std::array<ValueBox *, kLastBox + 1> m_boxes{};
    std::array<QLabel *, kLastBox + 1> m_captions{};
    ReadOnlyTextBox *m_txtRefBibliografica = nullptr;
};

} // namespace zelmora
