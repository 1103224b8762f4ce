#include "windows/SecondaryWindow.h"

#include "widgets/Theme.h"
#include "widgets/Twips.h"
#include "widgets/WindowPlacement.h"

#include <QShowEvent>
#include <QWindow>

namespace zelmora {

SecondaryWindow::SecondaryWindow(QWidget *mainWindow, const QString &objectName, int widthTwips, int heightTwips,
                                 double pointSize)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(widthTwips, heightTwips));
    setFont(theme::windowFont(pointSize));
    if (mainWindow)
        setWindowIcon(mainWindow->windowIcon());
}

void SecondaryWindow::setStaysOnTop(bool onTop)
{
    if (staysOnTop() == onTop)
        return;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing a widget's flags hides it, which would end an open modal window; an open one
    // has its window system window told instead.
    if (QWindow *handle = windowHandle(); handle && isVisible()) {
        overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

bool SecondaryWindow::staysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void SecondaryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        centreOnScreen(this);
}

} // namespace zelmora
