#include "widgets/ScrollView.h"

#include <QApplication>
#include <QScrollBar>

namespace zelmora {

ScrollView::ScrollView(QWidget *window)
    : QScrollArea(window)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // The window's colours show where the content does not reach.
    viewport()->setBackgroundRole(QPalette::Window);
    auto *area = new QWidget;
    area->setBackgroundRole(QPalette::Window);
    area->setAutoFillBackground(true);
    setWidget(area);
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
