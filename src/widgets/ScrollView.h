#pragma once

#include <QScrollArea>

namespace zelmora {

// A window's content in a view that scrolls where the window is smaller than the content (a
// small screen, a large scale factor), so no control is ever out of reach. The content fills
// the view and is never smaller than the size it needs; the view follows the focus to a
// control it does not show (whole, where it fits).
class ScrollView : public QScrollArea
{
    Q_OBJECT

public:
    // Takes `content` into the view, which fills `window`.
    ScrollView(QWidget *window, QWidget *content);

    QWidget *content() const { return widget(); }
    // The size the content needs: below it, the view scrolls.
    void setContentMinimumSize(QSize size);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitContent();
    void follow(QWidget *focused);

    QSize m_needed;
};

} // namespace zelmora
