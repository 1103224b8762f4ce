#pragma once

#include <QFrame>

#include <array>

namespace zelmora {

// The legend frame beside the table (frmLegenda): the heading "Legenda" and the eleven
// legend panels pctLeg(0..10) stacked at one place, at most one of them visible.
// Swatch clicks are reported; the window decides what they mean.
class LegendFrame : public QFrame
{
    Q_OBJECT

public:
    explicit LegendFrame(QWidget *parent);

    void hideAllPanels();
    void showPanel(int panel); // numbers outside 0..10 show nothing

Q_SIGNALS:
    // The lblLegenda index of the label clicked: a swatch number, or 63 for the heading.
    void swatchClicked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeClickable(QWidget *label, int index);

    std::array<QWidget *, 11> m_panels{};
    QObject *m_pressed = nullptr;
};

} // namespace zelmora
