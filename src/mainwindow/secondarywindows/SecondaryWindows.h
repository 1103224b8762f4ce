#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <span>
#include <utility>

class QDialog;
class QWidget;

namespace zelmora {

class AboutWindow;
class MoreInfoWindow;
class NoxWindow;
class ReportWindow;

// The report of the selected element, from what the main window shows of it: its item in the
// element list, symbol and CAS number, then each value box under its caption. One line each,
// "Nome = Ferro - 026", joined by CR LF.
QString reportText(const QString &elementItem, const QString &symbol, const QString &casNumber,
                   std::span<const std::pair<QString, QString>> captionedValues);

// The windows the main window opens: the report (frm3), the oxidation-number chart (frmNox),
// more information (frm2) and About (frmSobre). Each is loaded, hidden, when first asked for and
// unloaded when it closes; this holds the ones loaded.
class SecondaryWindows
{
public:
    enum class Window { Report, Nox, MoreInfo, About };

    // What an opening does around the modal window: the buttons and the logo switch the demo
    // off first, the search keywords leave it running; the report, chart and About buttons give
    // the arrow keys back to the table when the window closes.
    struct Opening {
        bool stopsDemo;
        bool focusesTableAfter;
    };
    static constexpr Opening kStopDemoThenFocusTable{true, true};
    static constexpr Opening kStopDemo{true, false};
    static constexpr Opening kLeaveDemo{false, false};

    // The windows belong to `mainWindow`; `stopDemo` and `focusTable` are the main window's steps.
    SecondaryWindows(QWidget *mainWindow, std::function<void()> stopDemo, std::function<void()> focusTable);

    // Opens `window` modally and returns when it has closed.
    void open(Window window, Opening opening);

    // The report of the selected element: its title names the element list's item, its printed
    // page the element; the text is what the window shows of it.
    void openReport(const QString &elementItem, const QString &elementName, const QString &report,
                    Opening opening);

    // "Visível": the report, chart and more-information windows, loaded for it, stay above every
    // other window or not. The About window always does while it is open.
    void setStaysOnTop(bool onTop);

    // The end of start-up: two credit labels of the About window from their scrambled texts.
    // Asking for the window loads it, hidden, and runs its load steps once.
    void setAboutCredits();

private:
    template <class W>
    W *load(QPointer<W> &loaded);
    QDialog *load(Window window);
    void run(QDialog *window, Opening opening);

    QWidget *m_mainWindow;
    std::function<void()> m_stopDemo;
    std::function<void()> m_focusTable;
    QPointer<ReportWindow> frm3;
    QPointer<NoxWindow> frmNox;
    QPointer<MoreInfoWindow> frm2;
    QPointer<AboutWindow> frmSobre;
};

} // namespace zelmora
