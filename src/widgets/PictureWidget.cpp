#include "widgets/PictureWidget.h"

#include "widgets/Pictures.h"

#include <QMetaMethod>
#include <QPainter>
#include <QSvgRenderer>

namespace zelmora {

PictureWidget::PictureWidget(const QString &pictureName, QWidget *parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(picturePath(pictureName), this))
{
}

bool PictureWidget::reportsClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureWidget::clicked));
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    if (!m_renderer->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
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

} // namespace zelmora
