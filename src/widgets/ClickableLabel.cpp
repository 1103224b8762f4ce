#include "widgets/ClickableLabel.h"

namespace zelmora {

// Accepted, so a press on the label never reaches the container below it.
void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
    event->accept();
    Q_EMIT pressed(event->button());
}

void ClickableLabel::click()
{
    Q_EMIT pressed(Qt::LeftButton);
    Q_EMIT released(Qt::LeftButton);
    Q_EMIT clicked();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_click.release(event, this);
    event->accept();
    Q_EMIT released(event->button());
    if (click)
        Q_EMIT clicked();
}

} // namespace zelmora
