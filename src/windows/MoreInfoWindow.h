#pragma once

#include "windows/SecondaryWindow.h"

namespace zelmora {

// The more-information window (frm2): two fixed teaching texts, the periodic table above
// (txtInfo) and its groups, symbols and names below (txtInfoGrupos), each in a box that
// scrolls on its own and can be selected and copied but not changed.
class MoreInfoWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit MoreInfoWindow(QWidget *mainWindow);
};

} // namespace zelmora
