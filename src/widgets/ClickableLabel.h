#pragma once

#include "widgets/ClickTracker.h"

#include <QLabel>

namespace zelmora {

// A label that reports the mouse: a press and a release with any button, and a click. Legend
// swatches, the logo's frame and the About window's OK label are such labels.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Presses and clicks with the left button, as the mouse does (screen readers press so).
    void click();

Q_SIGNALS:
    void pressed(Qt::MouseButton button);
    void released(Qt::MouseButton button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickTracker m_click;
};

} // namespace zelmora
