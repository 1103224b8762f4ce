/*
 * Builds the more-information window from the kBoxes table. For each entry it places a read-only
 * text box across the full window width, at that entry's top and height in twips, and fills it
 * from the entry's text function. Adding a box is one more table entry.
 */
#include "windows/MoreInfoWindow.h"

#include "widgets/ReadOnlyTextBox.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"
#include "windows/MoreInfoTexts.h"

namespace zelmora {

namespace {

constexpr int kWidth = 9975, kHeight = 5685;

struct TextBoxPlace {
    const char *name;
    const char *accessibleName; // what a screen reader calls the box
    int top;
    int height;
    QString (*text)();
};

// The second box ends exactly at the window's foot, since 3120 + 2565 = 5685 = kHeight. The first
// ends at 3105, which leaves 15 twips between the two.
constexpr TextBoxPlace kBoxes[] = {
    {"txtInfo", "A tabela periódica", 0, 3105, introductionText},
    {"txtInfoGrupos", "Grupos, símbolos e nomes dos elementos", 3120, 2565, groupsText},
};

} // namespace

MoreInfoWindow::MoreInfoWindow(QWidget *mainWindow)
    : SecondaryWindow(mainWindow, QStringLiteral("frm2"), kWidth, kHeight)
{
    setWindowTitle(theme::windowTitle() + QStringLiteral(" - Mais Informações"));
    for (const TextBoxPlace &place : kBoxes) {
        auto *box = new ReadOnlyTextBox(QLatin1String(place.name), this);
        box->setGeometry(twipsRect(0, place.top, kWidth, place.height));
        box->setColors(theme::kValueBack, theme::kNoteText);
        box->setFont(theme::arialFont(12));
        box->setPlainText(place.text());
        box->setAccessibleName(QString::fromUtf8(place.accessibleName));
    }
}

} // namespace zelmora
