#include "windows/ReportWindow.h"

#include "widgets/Palette.h"
#include "widgets/ReadOnlyTextBox.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"

namespace zelmora {

namespace {
constexpr int kWidth = 8715, kHeight = 4875;
constexpr ColorValue kBack = 0x221100;
constexpr ColorValue kText = 0xFFFF00;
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
}

void ReportWindow::setReport(const QString &text) { txtRel->setPlainText(text); }

} // namespace zelmora
