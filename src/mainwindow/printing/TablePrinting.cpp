/*
 * Turns the window's table into a printed or saved handout page. Each of the three actions (print,
 * save, copy) first emits openingWindow, then asks the content source for a fresh
 * handout::Content, then paints it on a device through a handout::Page laid out for that device.
 * The device is a printer, a PDF writer, an SVG generator or an image. The paper and orientation
 * left by the print dialog stay in m_pageLayout and are reused by later saves and copies. The
 * black-and-white action is shared by the menu and the print dialog, and ink() reads it at paint
 * time.
 */
#include "mainwindow/printing/TablePrinting.h"

#include "mainwindow/PeriodicTable.h"
#include "widgets/PictureCopy.h"
#include "widgets/PrintedPage.h"
#include "widgets/Theme.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>

#include <algorithm>
#include <iterator>

namespace zelmora {

namespace {

// The filter text is the exact string the save dialog shows, and infoOfFilter matches it back to
// its format and suffix.
struct FormatInfo {
    TablePrinting::Format format;
    const char *suffix;
    const char *filter;
};
// Order matters: the first entry gives the save dialog its default suffix and is the fallback for
// an unknown filter.
constexpr FormatInfo kFormats[] = {
    {TablePrinting::Format::Pdf, "pdf", "Documento PDF (*.pdf)"},
    {TablePrinting::Format::Svg, "svg", "Desenho SVG (*.svg)"},
    {TablePrinting::Format::Png, "png", "Imagem PNG, 300 dpi (*.png)"},
};

// Returns the PDF entry when the filter matches none, for instance when the dialog reports an
// empty filter.
const FormatInfo &infoOfFilter(const QString &filter)
{
    const auto it = std::find_if(std::begin(kFormats), std::end(kFormats),
                                 [&](const FormatInfo &info) { return filter == QString::fromUtf8(info.filter); });
    return it != std::end(kFormats) ? *it : kFormats[0];
}

// The margins of the picture on the clipboard, which has no paper to fit.
constexpr qreal kPictureMargin = 5;

// A new Page is laid out on every call because its type is measured for the device it is given.
// The temporary only borrows `content`, which outlives the call.
void paintPage(QPainter &painter, const QRectF &area, const QPaintDevice &device, const handout::Content &content,
               handout::Ink ink)
{
    handout::Page(content, ink, area, device).paint(painter);
}

// A name a file can take: no folder separators.
QString fileNameFor(const QString &title)
{
    // Only slashes, backslashes and colons are replaced, so a title "Massa/volume" becomes the
    // product name, " - " and "Massa-volume".
    QString name = theme::kProductName + QStringLiteral(" - ") + title;
    for (QChar &c : name)
        if (c == u'/' || c == u'\\' || c == u':')
            c = u'-';
    return name;
}

// The user's documents, or home where there is no such folder.
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation may return an empty path or a folder that does not exist, and isDir is
    // false for both.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Why `path` could not be written, in the words a student understands.
QString failureReason(const QString &path, const QFileDevice &file)
{
    // The checks run from the folder down to the file and the disk, and the first that holds gives
    // the reason. File system facts are tried before the device's own error text.
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("a pasta “%1” não existe").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isDir())
        return QStringLiteral("“%1” não é uma pasta").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (target.isDir())
        return QStringLiteral("já existe uma pasta com esse nome");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("o arquivo que já existe com esse nome está protegido contra gravação");
    if (!folder.isWritable())
        return QStringLiteral("não há permissão para gravar na pasta “%1”")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    // A resource error is reported as a full disk.
    if (file.error() == QFileDevice::ResourceError)
        return QStringLiteral("não há espaço livre no disco");
    return QStringLiteral("o sistema informou: %1").arg(file.errorString());
}

} // namespace

// The page starts in landscape. The black-and-white action is not added to the window, so it has
// no shortcut and appears only in the menu and the print dialog.
TablePrinting::TablePrinting(QWidget *window, ContentSource content)
    : QObject(window)
    , m_window(window)
    , m_content(std::move(content))
    , m_pageLayout(defaultPageLayout(QPageLayout::Landscape))
    , m_print(new QAction(QStringLiteral("&Imprimir…"), this))
    , m_save(new QAction(QStringLiteral("&Salvar como PDF, SVG ou PNG…"), this))
    , m_copy(new QAction(QStringLiteral("&Copiar como imagem"), this))
    , m_blackAndWhite(new QAction(QStringLiteral("Preto e &branco"), this))
{
    m_print->setObjectName(QStringLiteral("mnuImprimir"));
    m_print->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_P));
    m_save->setObjectName(QStringLiteral("mnuSalvar"));
    m_save->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_S));
    m_copy->setObjectName(QStringLiteral("mnuCopiar"));
    m_copy->setShortcut(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_C));
    m_blackAndWhite->setObjectName(QStringLiteral("mnuPretoBranco"));
    m_blackAndWhite->setCheckable(true);
    m_blackAndWhite->setToolTip(QStringLiteral("Cada cor da tabela vira um cinza ou hachurado próprio"));
    // Adding the actions to the window makes their shortcuts work without the menu being open.
    window->addActions({m_print, m_save, m_copy});
    connect(m_print, &QAction::triggered, this, &TablePrinting::print);
    connect(m_save, &QAction::triggered, this, &TablePrinting::save);
    connect(m_copy, &QAction::triggered, this, &TablePrinting::copyPicture);
}

handout::Ink TablePrinting::ink() const
{
    return m_blackAndWhite->isChecked() ? handout::Ink::BlackAndWhite : handout::Ink::Colour;
}

void TablePrinting::showMenu(const QPoint &globalPos)
{
    // WA_DeleteOnClose frees the menu once it closes, so each call builds a new one around the
    // same shared actions.
    auto *menu = new QMenu(m_window);
    menu->setObjectName(QStringLiteral("mnuTabela"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({m_print, m_save, m_copy});
    menu->addSeparator();
    menu->addAction(m_blackAndWhite);
    menu->popup(globalPos);
}

void TablePrinting::print()
{
    Q_EMIT openingWindow();
    // The content is captured before any dialog opens, so the page shows the table as it was when
    // printing was asked for.
    const handout::Content content = m_content();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_pageLayout);
    auto *option = new QCheckBox(m_blackAndWhite->text());
    option->setObjectName(QStringLiteral("chkPretoBranco"));
    option->setToolTip(m_blackAndWhite->toolTip());
    option->setChecked(m_blackAndWhite->isChecked());
    // Toggling the box sets the shared action. The paint lambda calls ink() each time it runs, so
    // later paints follow the box.
    connect(option, &QCheckBox::toggled, m_blackAndWhite, &QAction::setChecked);
    showPrintPreview(
        m_window, printer, content.title,
        [&](QPrinter &target) {
            QPainter painter(&target);
            // With a printer, the painter's origin is the paint area's top left corner, so the
            // area starts at (0, 0) and only its size comes from the layout.
            if (painter.isActive())
                paintPage(painter, QRectF(QPointF(), target.pageLayout().paintRectPixels(target.resolution()).size()),
                          target, content, ink());
        },
        option);
    // The paper chosen in the dialog is kept for the next print, save or copy.
    m_pageLayout = printer.pageLayout();
}

void TablePrinting::save()
{
    Q_EMIT openingWindow();
    const handout::Content content = m_content();
    QFileDialog dialog(m_window, theme::windowTitle() + QStringLiteral(" - Salvar a tabela"));
    dialog.setObjectName(QStringLiteral("frmSalvar"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FormatInfo &info : kFormats)
        filters << QString::fromUtf8(info.filter);
    dialog.setNameFilters(filters);
    // m_folder is empty until the first save.
    dialog.setDirectory(m_folder.isEmpty() ? startFolder() : m_folder);
    const FormatInfo &first = kFormats[0];
    dialog.setDefaultSuffix(QLatin1String(first.suffix));
    dialog.selectFile(fileNameFor(content.title) + QLatin1Char('.') + QLatin1String(first.suffix));
    // Choosing another filter changes the default suffix, so a name typed without one gets the
    // suffix of the chosen format.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(QLatin1String(infoOfFilter(filter).suffix));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    // A path with an unknown suffix keeps it and gains the filter's suffix: "tabela.txt" under the
    // PNG filter becomes "tabela.txt.png".
    QString path = dialog.selectedFiles().constFirst();
    std::optional<Format> format = formatOf(path);
    if (!format) {
        const FormatInfo &chosen = infoOfFilter(dialog.selectedNameFilter());
        format = chosen.format;
        path += QLatin1Char('.') + QLatin1String(chosen.suffix);
    }
    // The folder is remembered even when writing then fails.
    m_folder = QFileInfo(path).absolutePath();
    if (const std::optional<QString> reason = writePage(path, *format, content, ink(), m_pageLayout)) {
        QMessageBox box(QMessageBox::Warning, theme::kProductName,
                        QStringLiteral("Não foi possível salvar “%1”: %2. Nenhum arquivo foi gravado.")
                            .arg(QFileInfo(path).fileName(), *reason),
                        QMessageBox::Ok, m_window);
        box.setObjectName(QStringLiteral("msgFalhaAoSalvar"));
        box.exec();
    }
}

void TablePrinting::copyPicture()
{
    Q_EMIT openingWindow();
    // The picture uses its own 5 mm margins, not the paper's, since the clipboard has no paper to
    // fit.
    copyPictureToClipboard(pagePicture(m_content(), ink(), m_pageLayout, kCopyDpi, kPictureMargin), m_window);
}

std::optional<TablePrinting::Format> TablePrinting::formatOf(const QString &path)
{
    // Matching ignores case: "Tabela.PDF" gives Pdf.
    const QString suffix = QFileInfo(path).suffix();
    for (const FormatInfo &info : kFormats)
        if (suffix.compare(QLatin1String(info.suffix), Qt::CaseInsensitive) == 0)
            return info.format;
    return std::nullopt;
}

QImage TablePrinting::pagePicture(const handout::Content &content, handout::Ink ink, const QPageLayout &layout,
                                  int dpi, std::optional<qreal> margins)
{
    QPageLayout paper = layout;
    if (margins) {
        // The margins are switched to millimetres first, so kPictureMargin means 5 mm on every
        // side.
        paper.setUnits(QPageLayout::Millimeter);
        paper.setMargins(QMarginsF(*margins, *margins, *margins, *margins));
    }
    // The image spans the whole sheet at `dpi`. For example, A4 landscape at 300 dpi is about 3508
    // by 2480 pixels.
    QImage picture(paper.fullRectPixels(dpi).size(), QImage::Format_RGB32);
    // A null image means it could not be allocated, and callers check for that.
    if (picture.isNull())
        return picture;
    // One inch is 0.0254 m, so 300 dpi becomes 11811 dots per metre, which lets viewers know the
    // print size.
    const int dotsPerMetre = qRound(dpi / 0.0254);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    // An RGB32 image starts with undefined pixels, so the white paper has to be painted.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Here the paint area keeps its margin offset, because the image's origin is the sheet's
    // corner.
    paintPage(painter, QRectF(paper.paintRectPixels(dpi)), picture, content, ink);
    return picture;
}

std::optional<QString> TablePrinting::writePage(const QString &path, Format format, const handout::Content &content,
                                                handout::Ink ink, const QPageLayout &layout)
{
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failure leaves
    // any existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failureReason(path, file);

    std::optional<QString> unpainted;
    switch (format) {
    case Format::Pdf: {
        QPdfWriter writer(&file);
        writer.setPageLayout(layout);
        writer.setTitle(content.title);
        writer.setCreator(printFootLine());
        QPainter painter;
        if (!painter.begin(&writer)) {
            unpainted = QStringLiteral("não foi possível montar o documento PDF");
            break;
        }
        paintPage(painter, QRectF(QPointF(), layout.paintRectPixels(writer.resolution()).size()), writer, content, ink);
        painter.end();
        break;
    }
    case Format::Svg: {
        // SVG gives type its size in points at the drawing's resolution, whatever device the
        // text was laid out for: the table's captions are laid out for its screen.
        const int dpi = content.table ? content.table->logicalDpiY() : kPictureDpi;
        const QRect page = layout.fullRectPixels(dpi);
        QSvgGenerator drawing;
        drawing.setOutputDevice(&file);
        drawing.setResolution(dpi);
        drawing.setSize(page.size());
        // The view box is the whole sheet, so the white fill covers the margins and the page is
        // painted offset by them.
        drawing.setViewBox(page);
        drawing.setTitle(content.title);
        drawing.setDescription(content.footLine);
        QPainter painter;
        if (!painter.begin(&drawing)) {
            unpainted = QStringLiteral("não foi possível montar o desenho SVG");
            break;
        }
        painter.fillRect(page, Qt::white);
        paintPage(painter, QRectF(layout.paintRectPixels(dpi)), drawing, content, ink);
        painter.end();
        break;
    }
    case Format::Png: {
        // PNG keeps the paper's own margins because no margin is passed.
        const QImage picture = pagePicture(content, ink, layout, kPictureDpi);
        if (picture.isNull())
            unpainted = QStringLiteral("não há memória para uma imagem desse tamanho");
        else if (!picture.save(&file, "PNG"))
            unpainted = failureReason(path, file);
        break;
    }
    }
    if (unpainted) {
        // Discarding the temporary file leaves any earlier file with that name as it was.
        file.cancelWriting();
        return unpainted;
    }
    // Commit can still fail when the temporary file cannot replace the target.
    if (!file.commit())
        return failureReason(path, file);
    return std::nullopt;
}

} // namespace zelmora
