#include "widgets/ScrollView.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>

namespace zelmora {

ScrollView::ScrollView(QWidget *window, QWidget *content)
    : QScrollArea(window)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // The content is sized and the bars are shown here, at once, rather than by the view, which
    // hides a bar only a moment after the window has grown.
    // The window's colours show where the content does not reach.
    viewport()->setBackgroundRole(QPalette::Window);
    content->setBackgroundRole(QPalette::Window);
    setWidget(content);
    setGeometry(window->rect());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

namespace {

// Scrolls one way so that the stretch from `start` of `length` is in view: whole where it fits.
// One longer than the view is left where it is while any of it shows (the table takes the focus
// after every click on it), and otherwise brought in from its start.
void bringIntoView(QScrollBar *bar, int start, int length, int view)
{
    const int first = bar->value(), end = first + view;
    if (length > view) {
        if (start + length <= first || start >= end)
            bar->setValue(start);
    } else if (start < first) {
        bar->setValue(start);
    } else if (start + length > end) {
        bar->setValue(start + length - view);
    }
}

} // namespace

void ScrollView::setContentMinimumSize(QSize size)
{
    m_needed = size;
    fitContent();
}

void ScrollView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitContent();
}

// The view's whole room, less a bar's width where the other way scrolls.
void ScrollView::fitContent()
{
    const QSize room = maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool across = m_needed.width() > room.width();
    const bool down = m_needed.height() > room.height() - (across ? bar : 0);
    across = m_needed.width() > room.width() - (down ? bar : 0);
    setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize shown(room.width() - (down ? bar : 0), room.height() - (across ? bar : 0));
    content()->resize(shown.expandedTo(m_needed));
}

void ScrollView::follow(QWidget *focused)
{
    if (!focused || !content()->isAncestorOf(focused))
        return;
    QRect area(focused->mapTo(content(), QPoint(0, 0)), focused->size());
    // A text box too big for the view: its caret, where reading and typing go on.
    if (area.width() > viewport()->width() || area.height() > viewport()->height()) {
        const QRect caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        if (caret.isValid() && caret != focused->QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect())
            area = QRect(focused->mapTo(content(), caret.topLeft()), caret.size());
    }
    bringIntoView(horizontalScrollBar(), area.x(), area.width(), viewport()->width());
    bringIntoView(verticalScrollBar(), area.y(), area.height(), viewport()->height());
}

} // namespace zelmora
