/*
 * Builds the element report text and opens the main window's four modal child windows, each
 * created on first request with the main window as parent. A QPointer field turns null once its
 * window is deleted, so load creates it again on the next request. Every opening goes through run,
 * which can stop the demo, runs the window with exec, then can hand focus back to the table.
 */
#include "mainwindow/secondarywindows/SecondaryWindows.h"

#include "widgets/TextLines.h"
#include "widgets/Theme.h"
#include "windows/AboutWindow.h"
#include "windows/MoreInfoWindow.h"
#include "windows/NoxWindow.h"
#include "windows/ReportWindow.h"

namespace zelmora {

QString reportText(const QString &elementItem, const QString &symbol, const QString &casNumber,
                   std::span<const std::pair<QString, QString>> captionedValues)
{
    QString text = QStringLiteral("Nome = ") + elementItem + kLineEnd;
    text += QStringLiteral("Símbolo = ") + symbol + kLineEnd;
    text += QStringLiteral("CAS-ID = ") + casNumber;
    // Each value starts a new line after the CAS line, so the text never ends in a line break;
    // with no values it has three lines.
    for (const auto &[caption, value] : captionedValues)
        text += kLineEnd + caption + QStringLiteral(" = ") + value;
    return text;
}

SecondaryWindows::SecondaryWindows(QWidget *mainWindow, std::function<void()> stopDemo,
                                   std::function<void()> focusTable)
    : m_mainWindow(mainWindow)
    , m_stopDemo(std::move(stopDemo))
    , m_focusTable(std::move(focusTable))
{
}

template <class W>
W *SecondaryWindows::load(QPointer<W> &loaded)
{
    if (!loaded)
        loaded = new W(m_mainWindow);
    return loaded;
}

QDialog *SecondaryWindows::load(Window window)
{
    switch (window) {
    case Window::Report:
        return load(frm3);
    case Window::Nox:
        return load(frmNox);
    case Window::MoreInfo:
        return load(frm2);
    case Window::About:
        return load(frmSobre);
    }
    // Reached only with a value outside the four enumerators; run then skips exec but still calls
    // both steps.
    return nullptr;
}

void SecondaryWindows::open(Window window, Opening opening) { run(load(window), opening); }

void SecondaryWindows::openReport(const QString &elementItem, const QString &elementName, const QString &report,
                                  Opening opening)
{
    ReportWindow *window = load(frm3);
    window->setReport(report);
    window->setWindowTitle(theme::windowTitle() + QStringLiteral(" - Dados do elemento: ") + elementItem);
    window->setPrintTitle(elementName);
    run(window, opening);
}

void SecondaryWindows::run(QDialog *window, Opening opening)
{
    if (opening.stopsDemo)
        m_stopDemo();
    if (window)
        window->exec();
    if (opening.focusesTableAfter)
        m_focusTable();
}

void SecondaryWindows::setStaysOnTop(bool onTop)
{
    // Loading here creates any of the three windows not yet open, so the setting holds before they
    // are first shown.
    load(frm2)->setStaysOnTop(onTop);
    load(frm3)->setStaysOnTop(onTop);
    load(frmNox)->setStaysOnTop(onTop);
}

void SecondaryWindows::setAboutCredits()
{
    AboutWindow *about = load(frmSobre);
    about->setCredit(Credit::Developer, QString::fromStdString(creditText(Credit::Developer)));
    about->setCredit(Credit::Heading, QString::fromStdString(creditText(Credit::Heading)));
}

} // namespace zelmora
