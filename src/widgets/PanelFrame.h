#pragma once

#include <QGroupBox>

namespace zelmora {

// A group box that looks exactly like the style's, but draws its frame from the build's
// nine-patch: the style would decode its frame picture, and load every image-format plugin to
// do it, for the window's first frame.
class PanelFrame : public QGroupBox
{
    Q_OBJECT

public:
    PanelFrame(const QString &title, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zelmora
