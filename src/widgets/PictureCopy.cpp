/*
 * Copies an image to the system clipboard, then blocks in a modal information box until the box is
 * closed.
 */
#include "widgets/PictureCopy.h"

#include "widgets/Theme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>

namespace zelmora {

void copyPictureToClipboard(const QImage &picture, QWidget *parent)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        // Cleared first, so the clipboard afterwards holds the image alone.
        clipboard->clear();
        clipboard->setImage(picture);
    }
    QMessageBox box(QMessageBox::Information, theme::kProductName,
                    QStringLiteral(" Imagem copiada para a área de transferência."), QMessageBox::Ok, parent);
    // Named so the open box can be found by its object name.
    box.setObjectName(QStringLiteral("msgImagemCopiada"));
    box.exec();
}

} // namespace zelmora
