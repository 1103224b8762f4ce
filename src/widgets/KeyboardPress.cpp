/*
 * Remembers whether Space is down, so that a Space release clicks only after a Space press the
 * same control saw. Enter needs no state. paintFocusMark outlines the rectangle twice: solid
 * black, then dashed white.
 */
#include "widgets/KeyboardPress.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>

namespace zelmora {

KeyboardPress::Step KeyboardPress::press(const QKeyEvent *event)
{
    // Any modifier but the keypad one, such as Shift with Space, leaves the key to the control.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return Step::None;
    switch (event->key()) {
    case Qt::Key_Space:
        // Auto-repeat while the key is held, or a second press, does not go down again.
        if (event->isAutoRepeat() || m_spaceDown)
            return Step::None;
        m_spaceDown = true;
        return Step::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return event->isAutoRepeat() ? Step::None : Step::Click;
    default:
        return Step::None;
    }
}

KeyboardPress::Step KeyboardPress::release(const QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !m_spaceDown)
        return Step::None;
    m_spaceDown = false;
    return Step::Click;
}

bool KeyboardPress::cancel()
{
    const bool wasDown = m_spaceDown;
    m_spaceDown = false;
    return wasDown;
}

void paintFocusMark(QPainter &painter, const QRect &rect)
{
    painter.save();
    // For a 20-pixel rect the corners become 1 and 17; a 1-pixel pen outlines 1 to 18, one pixel
    // in from each edge.
    const QRect mark = rect.adjusted(1, 1, -2, -2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(mark);
    QPen dashes(Qt::white, 1, Qt::CustomDashLine);
    // Two pixels on and two off over the black line, so the two colours alternate.
    dashes.setDashPattern({2, 2});
    painter.setPen(dashes);
    painter.drawRect(mark);
    painter.restore();
}

} // namespace zelmora
