/*
 * Turns the label's mouse presses and releases, and its Space and Enter keys, into the pressed,
 * released and clicked signals. ClickTracker decides whether a mouse release completes a click,
 * and KeyboardPress decides whether a key goes down or clicks. Keys neither one uses go on to
 * QLabel.
 */
#include "widgets/ClickableLabel.h"

#include <QKeyEvent>
#include <QPainter>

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
    // Emits the whole sequence a mouse click gives, so a listener always sees pressed, then
    // released, then clicked.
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

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    switch (m_key.press(event)) {
    case KeyboardPress::Step::Down:
        Q_EMIT pressed(Qt::LeftButton);
        break;
    // Enter has no down step of its own, so click() sends all three signals at once.
    case KeyboardPress::Step::Click:
        click();
        break;
    case KeyboardPress::Step::None:
        // Left unaccepted and returned early, so QLabel can take keys the label does not use.
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ClickableLabel::keyReleaseEvent(QKeyEvent *event)
{
    // Only a Space release that follows a Space press seen here counts as a click.
    if (m_key.release(event) != KeyboardPress::Step::Click) {
        QLabel::keyReleaseEvent(event);
        return;
    }
    event->accept();
    Q_EMIT released(Qt::LeftButton);
    Q_EMIT clicked();
}

// Space let go elsewhere: the label comes up without a click.
void ClickableLabel::focusOutEvent(QFocusEvent *event)
{
    if (m_key.cancel())
        Q_EMIT released(Qt::LeftButton);
    QLabel::focusOutEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Drawn after QLabel has painted, so the mark lies over the text or picture.
    if (hasFocus()) {
        QPainter painter(this);
        paintFocusMark(painter, rect());
    }
}

} // namespace zelmora
