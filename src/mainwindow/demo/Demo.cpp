#include "mainwindow/demo/Demo.h"

#include "elementdata/ElementData.h"
#include "mainwindow/RandomPick.h"
#include "mainwindow/panels/PropertyPanels.h"
#include "mainwindow/table/GroupLabels.h"

#include <QTimer>
#include <QWidget>

namespace zelmora {

namespace {
constexpr int kInterval = 500; // ms
// The scheme list takes the draw over its first 19 entries only, not all 26.
constexpr int kLastDemoScheme = 18;
} // namespace

Demo::Demo(QWidget *window, DemoSteps steps)
    : QObject(window)
    , m_steps(std::move(steps))
    , m_timer(new QTimer(window))
{
    m_timer->setObjectName(QStringLiteral("tmp"));
    m_timer->setInterval(kInterval);
}

void Demo::toggle()
{
    if (m_timer->isActive())
        m_timer->stop();
    else
        m_timer->start();
}

void Demo::stop() { m_timer->stop(); }

void Demo::setDraw(std::function<double()> draw) { m_draw = std::move(draw); }

// Each choice is made through its control, so its handler has run to the end before the next.
void Demo::step()
{
    const double r = m_draw ? m_draw() : random::reseededDraw();
    m_steps.chooseGroupLabels(random::pick(GroupLabels::kStyleCount - 1, r));
    m_steps.chooseElement(random::pick(ElementData::kElementCount - 1, r));
    m_steps.chooseScheme(random::pick(kLastDemoScheme, r));
    if (2 * r - 1 > 0)
        m_steps.toggleSymbols();
    m_steps.choosePanel(random::pick(PropertyPanels::kPanelCount - 1, r));
}

} // namespace zelmora
