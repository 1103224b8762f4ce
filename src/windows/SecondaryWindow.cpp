/*
 * Gives every secondary window its shared set-up in the constructor, and centres the window
 * whenever the program itself shows it.
 */
#include "windows/SecondaryWindow.h"

#include "widgets/StayOnTop.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"
#include "widgets/WindowPlacement.h"

#include <QShowEvent>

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
    // Without a main window, the window keeps the default icon.
    if (mainWindow)
        setWindowIcon(mainWindow->windowIcon());
}

void SecondaryWindow::setStaysOnTop(bool onTop) { zelmora::setStaysOnTop(this, onTop); }

void SecondaryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only a
    // show the program asks for moves the window to the centre.
    if (!event->spontaneous())
        centreOnScreen(this);
}

} // namespace zelmora
