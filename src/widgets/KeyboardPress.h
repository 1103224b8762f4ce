#pragma once

class QKeyEvent;
class QPainter;
class QRect;

namespace zelmora {

// The keyboard's click on a focused control that is not a push button (a legend swatch, the
// About window's OK, the logo), taken as a push button takes it: Space goes down and clicks
// when it comes up, Enter clicks at once. A control feeds it its key presses and releases.
class KeyboardPress
{
public:
    enum class Step { None, Down, Click };

    Step press(const QKeyEvent *event);
    Step release(const QKeyEvent *event);
    // The focus left with Space down: true when the control was down and now is not.
    bool cancel();

private:
    bool m_spaceDown = false;
};

// The mark a focused control of the windows' own shows: a dashed line of black and white just
// inside `rect`, seen on every colour a swatch or button face has.
void paintFocusMark(QPainter &painter, const QRect &rect);

} // namespace zelmora
