#pragma once

#include <QComboBox>

class QCoreApplication;

namespace zelmora {

// While a modal window is open, nothing a user does to the windows behind it may run their
// handlers, whatever the route. Qt holds back the window system's input to them, but not
// events other tools send, nor what assistive technology does through the accessibility
// interface (a press clicks a button without any input event). Code may still change those
// controls: the demo goes on behind a window the search opened.

// True while a modal window is open and `object` (a widget) lies outside it. An accessibility
// action calls this before acting.
bool behindModalWindow(const QObject *object);

// Holds back input events (mouse, keys, wheel, touch, shortcuts, context menus, input-method
// text, drops) sent to a widget behind a modal window. Installed once on the application.
void installModalGuard(QCoreApplication &app);

// A list whose drop-down does not open behind a modal window (an accessibility action opens it
// without any input event); code still sets its current item.
class GuardedComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        if (!behindModalWindow(this))
            QComboBox::showPopup();
    }
};

} // namespace zelmora
