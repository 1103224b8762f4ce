#include "widgets/ModalGuard.h"

#include "widgets/ApplicationFilter.h"

#include <QApplication>
#include <QEvent>

namespace zelmora {

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

class ModalGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return isInput(event->type()) && behindModalWindow(watched);
    }
};

} // namespace

bool behindModalWindow(const QObject *object)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !object || !object->isWidgetType())
        return false;
    // The modal window's own controls and pop-ups (menus, drop-downs) descend from it. A pop-up
    // of no parent (a completer's list of names) is the modal window's too: none of the windows
    // behind it can open one while it is open.
    for (auto *widget = static_cast<const QWidget *>(object); widget; widget = widget->parentWidget())
        if (widget == modal || (!widget->parentWidget() && widget->windowType() == Qt::Popup))
            return false;
    return true;
}

void installModalGuard(QCoreApplication &app)
{
    installApplicationFilterOnce(app, QStringLiteral("zelmora-modal-guard"),
                                 [](QObject *parent) { return new ModalGuard(parent); });
}

} // namespace zelmora
