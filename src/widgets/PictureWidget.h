#pragma once

#include "widgets/ClickTracker.h"
#include "widgets/KeyboardPress.h"

#include <QWidget>

class QSvgRenderer;

namespace zelmora {

// Shows one of the project's pictures scaled to the widget, so it stays crisp at any scale
// factor, and reports clicks (the logos open the About window). Given a focus policy it takes
// Space and Enter as clicks and shows a mark while it has the focus.
class PictureWidget : public QWidget
{
    Q_OBJECT

public:
    PictureWidget(const QString &pictureName, QWidget *parent);

    // Clicks as the mouse does (screen readers press so).
    void click() { Q_EMIT clicked(); }
    // Whether a click does anything: only then is the picture a button.
    bool reportsClicks() const;
    QString pictureName() const { return m_name; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_name;
    QSvgRenderer *m_renderer = nullptr;
    ClickTracker m_click;
    KeyboardPress m_key;
};

} // namespace zelmora
