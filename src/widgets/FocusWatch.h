#pragma once

#include <QObject>

class QWidget;

namespace zelmora {

// Reports when a widget receives the keyboard focus, so the window can answer that as an event
// of its own (optCol_GotFocus).
class FocusWatch : public QObject
{
    Q_OBJECT

public:
    // Watches a widget that never keeps the focus, as whoever answers gotFocus moves it on at
    // once: its own focus handling does not run. (A radio button's would make it a Tab stop.)
    // The watch belongs to the widget.
    static FocusWatch *passOn(QWidget *widget);

Q_SIGNALS:
    void gotFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusWatch(QWidget *widget);
};

} // namespace zelmora
