#pragma once

#include "windows/SecondaryWindow.h"

namespace zelmora {

class ReadOnlyTextBox;

// The report window (frm3): the selected element's data as one block of text, in the one box
// txtRel, which can be scrolled, selected and copied but not changed.
class ReportWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit ReportWindow(QWidget *mainWindow);

    // Replaces the report: its lines joined by CR LF.
    void setReport(const QString &text);

private:
    ReadOnlyTextBox *txtRel;
};

} // namespace zelmora
