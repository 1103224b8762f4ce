#pragma once

#include <QScrollArea>

namespace zelmora {

// The whole of a window's content in a view that scrolls only when the window is smaller than
// the content (a small screen, a large scale factor), so no control is ever out of reach. The
// content fills the view and is never smaller than the size it needs; the view follows the
// focus to a control it does not show (whole, where it fits).
class ScrollView : public QScrollArea
{
    Q_OBJECT

public:
    explicit ScrollView(QWidget *window);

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
