#include "mainwindow/search/NotFoundMessage.h"

#include "mainwindow/search/ElementSearch.h"

#include <QMessageBox>
#include <QScreen>

namespace zelmora::search {

// The warning names the search text; one too wide for half the screen is shown elided, whole in
// the box's details, so the box never runs off the screen.
void showNotFound(QWidget *parent, const QString &typed)
{
    QMessageBox box(QMessageBox::Warning, notFoundTitle(), QString(), QMessageBox::Ok, parent);
    const QScreen *display = parent->screen();
    const int room = display ? display->availableGeometry().width() / 2 : 400;
    const QString shown = box.fontMetrics().elidedText(typed, Qt::ElideRight, room);
    box.setText(notFoundText(shown));
    if (shown != typed)
        box.setDetailedText(typed);
    box.exec();
}

} // namespace zelmora::search
