#pragma once

#include <QDialog>

namespace zelmora {

// What every window opened from the main window shares: modal, a fixed border without
// minimise or maximise box, its client area of a fixed size (twips), centred on the screen
// when shown, and the main window's icon. Closing it hides it and deletes it, so the next
// opening builds it afresh; a window that the main window keeps loaded while hidden is
// simply never closed until it is opened.
class SecondaryWindow : public QDialog
{
    Q_OBJECT

public:
    // `mainWindow` owns the window (it ends with it) and lends it its icon. Controls inherit
    // "MS Sans Serif" at `pointSize` unless they name another type.
    SecondaryWindow(QWidget *mainWindow, const QString &objectName, int widthTwips, int heightTwips,
                    double pointSize = 8.25);

    // Keeps the window above every other window, other programs' included, or releases it.
    void setStaysOnTop(bool onTop);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace zelmora
