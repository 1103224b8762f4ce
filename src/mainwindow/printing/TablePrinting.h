#pragma once

#include "mainwindow/printing/TableHandout.h"

#include <QObject>
#include <QPageLayout>

#include <functional>
#include <optional>

class QAction;
class QImage;
class QWidget;

namespace zelmora {

// The table on paper and in files: its handout printed through Qt's preview, saved as PDF,
// SVG or PNG, or copied as a picture, in colour or in black and white. Its actions carry the
// window's shortcuts (Ctrl+P, Ctrl+S, Ctrl+Shift+C) and make the table's menu.
class TablePrinting : public QObject
{
    Q_OBJECT

public:
    using ContentSource = std::function<handout::Content()>;

    // `window` takes the shortcuts and is the dialogs' parent; `content` gives the page as the
    // window shows it at that moment.
    TablePrinting(QWidget *window, ContentSource content);

    enum class Format { Pdf, Svg, Png };
    static constexpr int kPictureDpi = 300; // PNG files
    static constexpr int kCopyDpi = 150;    // the picture on the clipboard

    // The table's menu, at `globalPos`; it goes when it closes.
    void showMenu(const QPoint &globalPos);

    void print();
    void save();
    void copyPicture();

    handout::Ink ink() const;
    QPageLayout pageLayout() const { return m_pageLayout; }

    // Writes the page to `path` as `format` on paper of `layout`, through a temporary file that
    // takes the name only once it is whole: a failure leaves no file and an older one as it
    // was. Gives the reason, in Portuguese, when it fails.
    static std::optional<QString> writePage(const QString &path, Format format, const handout::Content &content,
                                            handout::Ink ink, const QPageLayout &layout);
    // The format a file name asks for by its suffix, in any case.
    static std::optional<Format> formatOf(const QString &path);
    // The whole page as a picture at `dpi`, on white; `margins` in millimetres replace the layout's.
    static QImage pagePicture(const handout::Content &content, handout::Ink ink, const QPageLayout &layout,
                              int dpi, std::optional<qreal> margins = std::nullopt);

Q_SIGNALS:
    // A window of these is about to open (preview, file dialog, message): the demo stops first.
    void openingWindow();

private:
    QWidget *m_window;
    ContentSource m_content;
    QPageLayout m_pageLayout; // the paper last chosen to print on, which files take too
    QString m_folder;         // where the last file went
    QAction *m_print;
    QAction *m_save;
    QAction *m_copy;
    QAction *m_blackAndWhite;
};

} // namespace zelmora
