#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>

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

    static constexpr int kFirstBox = 1;
    static constexpr int kLastBox = 22;
    static constexpr int kPanelCount = 4;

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
    int currentPanel() const;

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
