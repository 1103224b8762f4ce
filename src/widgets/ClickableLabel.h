#pragma once

#include "widgets/ClickTracker.h"

#include <QLabel>

#include <functional>

namespace zelmora {

// A label that reports the mouse: a press and a release with any button, and a click. Table
// cells, legend swatches and the About window's OK label are such labels.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Presses and clicks with the left button, as the mouse does (screen readers press so).
    void click();

    // The text screen readers get as the label's description, worked out only when they ask.
    void setDescriber(std::function<QString()> describer) { m_describer = std::move(describer); }
    QString describe() const { return m_describer ? m_describer() : QString(); }

Q_SIGNALS:
    void pressed(Qt::MouseButton button);
    void released(Qt::MouseButton button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickTracker m_click;
    std::function<QString()> m_describer;
};

} // namespace zelmora
