#pragma once

#include <QCoreApplication>
#include <QString>

namespace zelmora {

// Installs the event filter `make(parent)` gives on the application, once: a second call finds
// the first by its object name `name` and does nothing.
template <class Make>
void installApplicationFilterOnce(QCoreApplication &app, const QString &name, Make make)
{
    if (app.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    QObject *filter = make(&app);
    filter->setObjectName(name);
    app.installEventFilter(filter);
}

} // namespace zelmora
