#pragma once

#include "windows/SecondaryWindow.h"

#include <memory>

class QTextDocument;

namespace zelmora {

class ReadOnlyTextBox;

// The report window (frm3): the selected element's data as one block of text, in the one box
// txtRel, which can be scrolled, selected and copied but not changed. Ctrl+P, or the box's
// menu, prints it under the element's name; the box covers the window, so there is no button.
class ReportWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit ReportWindow(QWidget *mainWindow);

    // Replaces the report: its lines joined by CR LF.
    void setReport(const QString &text);

    // The title of the printed report: the element's name.
    void setPrintTitle(const QString &title) { m_printTitle = title; }

    // The print preview of the report; returns when it closes.
    void printReport();

private:
    ReadOnlyTextBox *txtRel;
    QString m_printTitle;
};

// The report on paper: `title` above a table of its "caption = value" lines, caption and value
// in columns of their own, and the program's foot line below.
std::unique_ptr<QTextDocument> reportDocument(const QString &title, const QString &report);

} // namespace zelmora
