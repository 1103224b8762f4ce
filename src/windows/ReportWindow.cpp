/*
 * Builds the report window around one read-only box and turns the box's text into a printable
 * document. setReport fills the box. printReport reads the box back, so what prints is what is
 * shown, builds a QTextDocument through reportDocument and hands it to the print preview.
 * reportDocument splits the report into lines and sets each one as a two-column table row under
 * the title, with the foot line after.
 */
#include "windows/ReportWindow.h"

#include "widgets/Palette.h"
#include "widgets/PrintedPage.h"
#include "widgets/ReadOnlyTextBox.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace zelmora {

namespace {
constexpr int kWidth = 8715, kHeight = 4875;
constexpr ColorValue kBack = 0x221100;
constexpr ColorValue kText = 0xFFFF00;
// Type of the printed report, in points.
constexpr double kPrintedPoints = 11;
constexpr double kPrintedTitlePoints = 18;
constexpr double kPrintedFootPoints = 8;
} // namespace

ReportWindow::ReportWindow(QWidget *mainWindow)
    : SecondaryWindow(mainWindow, QStringLiteral("frm3"), kWidth, kHeight)
    , txtRel(new ReadOnlyTextBox(QStringLiteral("txtRel"), this, ReadOnlyTextBox::Copy::WithCtrlC,
                                 ReadOnlyTextBox::Lines::RunOn))
{
    txtRel->setGeometry(twipsRect(0, 0, kWidth, kHeight));
    txtRel->setColors(kBack, kText);
    txtRel->setFont(theme::formFont(12));
    txtRel->setAccessibleName(QStringLiteral("Relatório"));

    // In the box's menu, and Ctrl+P anywhere in the window.
    auto *print = new QAction(QStringLiteral("&Imprimir relatório…"), txtRel);
    print->setObjectName(QStringLiteral("mnuImprimirRelatorio"));
    print->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_P));
    print->setShortcutContext(Qt::WindowShortcut);
    txtRel->addAction(print);
    connect(print, &QAction::triggered, this, &ReportWindow::printReport);
}

void ReportWindow::setReport(const QString &text) { txtRel->setPlainText(text); }

void ReportWindow::printReport()
{
    // The title is whatever setPrintTitle last gave, or empty if it was never called.
    const std::unique_ptr<QTextDocument> document = reportDocument(m_printTitle, txtRel->toPlainText());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(defaultPageLayout(QPageLayout::Portrait));
    // The lambda holds the document by reference. It stays valid because showPrintPreview returns
    // only after the preview closes, before document is destroyed.
    showPrintPreview(this, printer, m_printTitle, [&](QPrinter &target) { document->print(&target); });
}

std::unique_ptr<QTextDocument> reportDocument(const QString &title, const QString &report)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(theme::sansFont(kPrintedPoints));
    QTextCursor cursor(document.get());

    QTextCharFormat heading;
    heading.setFont(theme::sansFont(kPrintedTitlePoints, true));
    QTextBlockFormat spaced;
    // The title's bottom margin equals its point size, 18.
    spaced.setBottomMargin(kPrintedTitlePoints);
    cursor.setBlockFormat(spaced);
    cursor.insertText(title, heading);

    // Accepts both CR LF and LF line ends. An empty report still gives one empty line, so the
    // table gets one empty row.
    const QStringList lines = report.split(QRegularExpression(QStringLiteral("\\r?\\n")));
    QTextTableFormat grid;
    grid.setBorder(0);
    grid.setCellPadding(4);
    grid.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    grid.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 35),
                                    QTextLength(QTextLength::PercentageLength, 65)});
    // Moves to the end so that the table goes after the title block.
    cursor.movePosition(QTextCursor::End);
    QTextTable *table = cursor.insertTable(int(lines.size()), 2, grid);
    QTextCharFormat caption;
    caption.setFontWeight(QFont::Bold);
    const QString separator = QStringLiteral(" = ");
    for (int row = 0; row < lines.size(); ++row) {
        const QString &line = lines[row];
        // Only the first " = " splits a line, so "Massa = 12 = x" gives the caption "Massa" and
        // the value "12 = x". A line without " = " fills only the bold caption cell and leaves the
        // value cell empty.
        const qsizetype split = line.indexOf(separator);
        table->cellAt(row, 0).firstCursorPosition().insertText(split < 0 ? line : line.left(split), caption);
        if (split >= 0)
            table->cellAt(row, 1).firstCursorPosition().insertText(line.mid(split + separator.size()));
    }

    // insertTable leaves the cursor inside the table's first cell, so the cursor must move past
    // the table before the foot block is added.
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat foot;
    foot.setTopMargin(kPrintedTitlePoints);
    QTextCharFormat footText;
    footText.setFont(theme::sansFont(kPrintedFootPoints));
    footText.setForeground(QColor(0x55, 0x55, 0x55));
    cursor.insertBlock(foot);
    cursor.insertText(printFootLine(), footText);
    return document;
}

} // namespace zelmora
