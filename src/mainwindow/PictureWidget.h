#pragma once

#include <QWidget>

class QSvgRenderer;

namespace zelmora {

// Shows one of the project's SVG pictures (":/pictures/<name>.svg") scaled to the widget,
// so it stays crisp at any scale factor. Clicks are reported for the logo.
class PictureWidget : public QWidget
{
    Q_OBJECT

public:
    PictureWidget(const QString &pictureName, QWidget *parent);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSvgRenderer *m_renderer;
};

// The path of a picture in the resources.
QString picturePath(const QString &pictureName);

// An icon rendered from a picture (for buttons and the window icon).
QIcon pictureIcon(const QString &pictureName);

} // namespace zelmora
