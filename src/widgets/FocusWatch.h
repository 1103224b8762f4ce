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
    // Watches `widget`; the watch belongs to it.
    static FocusWatch *watch(QWidget *widget);

Q_SIGNALS:
    void gotFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace zelmora
