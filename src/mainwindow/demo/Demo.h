#pragma once

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

namespace zelmora {

// What the demo may do to the main window: the steps a user's choices take, and nothing else.
// Each one runs the handler of its control to the end before it returns.
struct DemoSteps {
    std::function<void(int option)> chooseGroupLabels; // selects optCol(option)
    std::function<void(int cellIndex)> chooseElement;  // selects that item of the element list
    std::function<void(int position)> chooseScheme;    // selects that item of the scheme list
    std::function<void()> toggleSymbols;               // as "Símbolo" does
    std::function<void(int panel)> choosePanel;        // selects optPropriedades(panel)
};

// The demo ("Animar"): while its timer tmp runs, every half second one draw r in [0, 1) picks
// the group-label style, an element, one of the first 19 schemes, maybe the symbol mode, and a
// panel.
class Demo : public QObject
{
    Q_OBJECT

public:
    Demo(QWidget *window, DemoSteps steps);

    // The timer tmp, a child of the window; its ticks are the window's to map to step().
    QTimer *timer() const { return m_timer; }

    void toggle(); // "Animar": starts the demo, or stops it
    void stop();
    void step();   // one tick

    // Where each step takes its draw from; by default the generator reseeded from the clock.
    void setDraw(std::function<double()> draw);

private:
    DemoSteps m_steps;
    QTimer *m_timer;
    std::function<double()> m_draw;
};

} // namespace zelmora
