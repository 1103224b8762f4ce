#pragma once

#include <QScrollArea>

namespace zelmora {

// The whole of a window's content in a view that scrolls only when the window is smaller than
// the content (a small screen, a large scale factor), so no control is ever out of reach. The
// content fills the view and is never smaller than its minimum size; the view follows the
// focus to a control it does not show (whole, where it fits).
class ScrollView : public QScrollArea
{
    Q_OBJECT

public:
    explicit ScrollView(QWidget *window);

    QWidget *content() const { return widget(); }

private:
    void follow(QWidget *focused);
};

} // namespace zelmora
