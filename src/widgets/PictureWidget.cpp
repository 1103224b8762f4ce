#include "widgets/PictureWidget.h"

#include "widgets/Pictures.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QSvgRenderer>

namespace zelmora {

PictureWidget::PictureWidget(const QString &pictureName, QWidget *parent)
    : QWidget(parent)
    , m_name(pictureName)
{
}

bool PictureWidget::reportsClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureWidget::clicked));
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The device transform carries the scale also when the widget is rendered into a picture.
    const qreal ratio = painter.deviceTransform().m11();
    const QImage image = prerenderedPicture(m_name, (QSizeF(size()) * ratio).toSize());
    if (!image.isNull()) {
        painter.drawImage(rect(), image);
    } else {
        // A size the build did not render: the SVG is read when first needed.
        if (!m_renderer)
            m_renderer = new QSvgRenderer(picturePath(m_name), this);
        if (m_renderer->isValid()) {
            painter.setRenderHint(QPainter::Antialiasing);
            m_renderer->render(&painter, QRectF(rect()));
        }
    }
    if (hasFocus())
        paintFocusMark(painter, rect());
}

// Accepted, so that a click on a picture never reaches the container below it as a second
// click.
void PictureWidget::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
    event->accept();
}

void PictureWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_click.release(event, this);
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void PictureWidget::keyPressEvent(QKeyEvent *event)
{
    const KeyboardPress::Step step = m_key.press(event);
    if (step == KeyboardPress::Step::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (step == KeyboardPress::Step::Click)
        Q_EMIT clicked();
}

void PictureWidget::keyReleaseEvent(QKeyEvent *event)
{
    if (m_key.release(event) != KeyboardPress::Step::Click) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    Q_EMIT clicked();
}

void PictureWidget::focusOutEvent(QFocusEvent *event)
{
    m_key.cancel();
    QWidget::focusOutEvent(event);
}

} // namespace zelmora
