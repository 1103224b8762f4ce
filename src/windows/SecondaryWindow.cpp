#include "windows/SecondaryWindow.h"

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
    if (mainWindow)
        setWindowIcon(mainWindow->windowIcon());
}

void SecondaryWindow::setStaysOnTop(bool onTop)
{
    if (staysOnTop() == onTop)
        return;
    // A window whose flags change is hidden by Qt; one that was showing comes back.
    const bool wasShowing = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasShowing)
        show();
}

bool SecondaryWindow::staysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void SecondaryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        centreOnScreen(this);
}

} // namespace zelmora
