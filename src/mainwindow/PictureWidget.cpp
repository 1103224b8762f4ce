/*
 * Paints an SVG from the resource path that picturePath builds, stretched to fill the widget, and
 * emits clicked when a mouse button is released inside the widget.
 */
#include "mainwindow/PictureWidget.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace zelmora {

QString picturePath(const QString &pictureName) { return QStringLiteral(":/pictures/%1.svg").arg(pictureName); }

QIcon pictureIcon(const QString &pictureName) { return QIcon(picturePath(pictureName)); }

PictureWidget::PictureWidget(const QString &pictureName, QWidget *parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(picturePath(pictureName), this))
{
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    // An unknown name or an unreadable file leaves the widget blank.
    if (!m_renderer->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
}

void PictureWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the widget emits nothing, so dragging off the picture cancels the click.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace zelmora
