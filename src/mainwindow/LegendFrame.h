#pragma once

#include <QFrame>

#include <functional>
#include <vector>

class QStackedWidget;

namespace zelmora {

class ClickableLabel;
class GradientLegend;
class TemperatureLegend;
struct SchemeRow;

// The legend frame beside the table (frmLegenda): the heading "Legenda" and the legend panels
// pctLeg(0..12) stacked at one place, at most one of them visible. What the panels say comes
// from the scheme classes of the element data; the state at any temperature (pctLeg_11) adds
// its slider and boxes, the value gradients (pctLeg_12) their colour bar. Swatch clicks are
// reported; the window decides what they mean, and names the swatches that act: only those
// are buttons, reached by Tab (while their panel is shown) and pressed with Space or Enter.
class LegendFrame : public QFrame
{
    Q_OBJECT

public:
    explicit LegendFrame(QWidget *parent);

    static constexpr int kHeadingIndex = 63; // the heading "Legenda" is lblLegenda(63)

    // The swatches for which `acts` holds become buttons; the others, and the heading, stay
    // pictures and text.
    void setActingSwatches(const std::function<bool(int swatch)> &acts);

    // The swatches that act and the temperature's controls, top to bottom: Tab reaches those of
    // the panel shown.
    QList<QWidget *> focusOrder() const;

    void hideAllPanels();
    void showPanel(int panel); // numbers outside 0..12 show nothing

    // What the value panels show: the gradient of `scheme` (a gradient scheme; any other clears
    // the bar), and the selected element's value and state.
    void setGradient(const SchemeRow &scheme);
    void setSelectedElement(int atomicNumber);

    // The temperature the state at any temperature is shown at, in kelvin.
    double temperature() const;

Q_SIGNALS:
    // The lblLegenda index of the label clicked: a swatch number, or 63 for the heading.
    void swatchClicked(int index);
    void temperatureChanged(double kelvin);

private:
    std::vector<std::pair<int, ClickableLabel *>> m_swatches; // by swatch number
    QStackedWidget *m_panels;
    QWidget *m_noPanel;
    TemperatureLegend *m_temperature = nullptr;
    GradientLegend *m_gradient = nullptr;
};

} // namespace zelmora
