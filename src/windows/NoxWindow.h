#pragma once

#include "windows/SecondaryWindow.h"

class QLabel;
class QPushButton;

namespace zelmora {

// The oxidation-number chart window (frmNox): the chart (imgNox), and a button that copies its
// light version, held hidden in imgNOXClara, to the clipboard as a picture.
class NoxWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit NoxWindow(QWidget *mainWindow);

private:
    void cmdCopiar_Click();
    void cmdFechar_Click();

    QLabel *imgNOXClara;
};

} // namespace zelmora
