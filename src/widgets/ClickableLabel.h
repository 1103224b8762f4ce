#pragma once

#include "widgets/ClickTracker.h"
#include "widgets/KeyboardPress.h"

#include <QLabel>

namespace zelmora {

// A label that reports the mouse: a press and a release with any button, and a click. Legend
// swatches, the logo's frame and the About window's OK label are such labels. Given a focus
// policy it takes the keyboard as a push button does (Space, Enter) and shows a mark while it
// has the focus.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Presses and clicks with the left button, as the mouse does (screen readers press so).
    void click();

    // A label whose clicks do nothing: screen readers get it as what it shows, a picture or a
    // text, rather than as a button.
    void setInert(bool inert) { m_inert = inert; }
    bool isInert() const { return m_inert; }

Q_SIGNALS:
    void pressed(Qt::MouseButton button);
    void released(Qt::MouseButton button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ClickTracker m_click;
    KeyboardPress m_key;
    bool m_inert = false;
};

} // namespace zelmora
