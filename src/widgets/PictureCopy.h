#pragma once

class QImage;
class QWidget;

namespace zelmora {

// Puts `picture` on the clipboard in place of whatever it held and says so in a message box on
// `parent`. Without a clipboard the copy is skipped; the message still comes.
void copyPictureToClipboard(const QImage &picture, QWidget *parent);

} // namespace zelmora
