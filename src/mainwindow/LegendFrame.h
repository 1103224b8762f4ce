#pragma once

#include <QFrame>

class QStackedWidget;

namespace zelmora {

// The legend frame beside the table (frmLegenda): the heading "Legenda" and the eleven
// legend panels pctLeg(0..10) stacked at one place, at most one of them visible. What the
// panels say comes from the scheme classes of the element data. Swatch clicks are reported;
// the window decides what they mean.
class LegendFrame : public QFrame
{
    Q_OBJECT

public:
    explicit LegendFrame(QWidget *parent);

    static constexpr int kHeadingIndex = 63; // the heading "Legenda" is lblLegenda(63)

    void hideAllPanels();
    void showPanel(int panel); // numbers outside 0..10 show nothing

Q_SIGNALS:
    // The lblLegenda index of the label clicked: a swatch number, or 63 for the heading.
    void swatchClicked(int index);

private:
    QStackedWidget *m_panels;
    QWidget *m_noPanel;
};

} // namespace zelmora
