/*
 * Builds what every printed page shares: a foot line with the program's name, version and data
 * date, a starting page layout picked by the locale, and a modal Qt print preview that calls the
 * caller's painting function whenever it needs pages. showPrintPreview blocks until the dialog
 * closes.
 */
#include "widgets/PrintedPage.h"

#include "elementdata/ElementData.h"
#include "widgets/Theme.h"

#include <QCoreApplication>
#include <QLocale>
#include <QAbstractButton>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace zelmora {

namespace {
// One margin for all four sides, read as millimetres because the layout below is built with
// QPageLayout::Millimeter.
constexpr qreal kMarginMillimetres = 10;
}

QString printFootLine()
{
    return theme::kProductName + QLatin1Char(' ') + QCoreApplication::applicationVersion()
         + QStringLiteral(" · Banco de Dados: ") + QString::fromUtf8(ElementData::kDataDate);
}

QPageLayout defaultPageLayout(QPageLayout::Orientation orientation)
{
    // Only the US imperial system picks Letter; metric and UK imperial locales get A4.
    const bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres);
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), orientation, margins,
                       QPageLayout::Millimeter);
}

void showPrintPreview(QWidget *parent, QPrinter &printer, const QString &documentName,
                      const std::function<void(QPrinter &)> &paint, QAbstractButton *option)
{
    printer.setDocName(theme::kProductName + QStringLiteral(" - ") + documentName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("frmImpressao"));
    preview.setWindowTitle(theme::windowTitle() + QStringLiteral(" - Imprimir: ") + documentName);
    // The lambda keeps a reference to `paint`, which lives as long as this call; the dialog is
    // destroyed before the call returns.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter *target) { paint(*target); });
    if (option) {
        // Without a tool bar the option is only reparented, so it is still deleted with the
        // dialog.
        auto *bar = preview.findChild<QToolBar *>();
        if (bar) {
            bar->addSeparator();
            bar->addWidget(option);
            // updatePreview repaints the pages, so toggling the option runs `paint` again.
            if (auto *pages = preview.findChild<QPrintPreviewWidget *>())
                QObject::connect(option, &QAbstractButton::toggled, pages, &QPrintPreviewWidget::updatePreview);
        } else {
            option->setParent(&preview); // goes with it all the same
        }
    }
    preview.exec();
}

} // namespace zelmora
