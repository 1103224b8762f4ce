#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace zelmora {

// The one click rule of the windows' own controls: a left-button press, then a left-button
// release inside the same control. A widget feeds it its presses and releases.
class ClickTracker
{
public:
    void press(const QMouseEvent *event) { m_leftDown = event->button() == Qt::LeftButton; }

    // True when this release completes a click on `widget`.
    bool release(const QMouseEvent *event, const QWidget *widget)
    {
        const bool wasDown = m_leftDown && event->button() == Qt::LeftButton;
        if (event->button() == Qt::LeftButton)
            m_leftDown = false;
        return wasDown && widget->rect().contains(event->position().toPoint());
    }

private:
    bool m_leftDown = false;
};

} // namespace zelmora
