/*
 * Turns a laid-out ReportDocument into painted pages on a QPrinter, whether that is a PDF file, a
 * printer picked in the print dialog, or the preview dialog. Each path first calls setUp, which
 * draws from the paper's corner and takes the first page's paper and orientation. It then calls
 * paint, which walks the pages and has paintPage scale each item's twips to the device's dots. A
 * test may set a recorder that receives the document in place of the preview dialog.
 */
#include "platform/ReportPrinter.h"

#include "platform/PrinterTextMetrics.h"
#include "platform/Prompts.h"
#include "platform/ReportDocument.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

namespace {

ReportPrinter::PreviewRecorder &previewRecorder()
{
    // Created on first use and empty until setPreviewRecorder fills it; an empty std::function
    // tests false, so showPreview then opens the dialog.
    static ReportPrinter::PreviewRecorder recorder;
    return recorder;
}

QPageLayout layoutOf(const ReportPage &page)
{
    // Margins stay zero because the document has already placed its texts inside its own margins,
    // at positions measured from the paper's corner.
    return QPageLayout(QPageSize(page.paper), page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

void setUp(QPrinter *printer, const ReportDocument &document)
{
    const QList<ReportPage> pages = document.pages();
    // Full page puts the painter's origin at the paper's corner, not at the printable area's, so
    // it matches the layout's twips positions.
    printer->setFullPage(true);
    printer->setPageLayout(layoutOf(pages.first()));
    printer->setDocName(QStringLiteral("Vellamor Report"));
}

} // namespace

namespace ReportPrinter {

void paintPage(QPainter *painter, const ReportPage &page, double dotsPerInch)
{
    // Twips to dots: at 600 dpi the scale is 600 / 1440, so an item 720 twips from the left edge
    // lands 300 dots in.
    const double scale = dotsPerInch / Twips::PerInch;
    for (const ReportItem &item : page.items) {
        painter->setFont(PrinterTextMetrics::fontOf(item.font));
        const QRectF box{item.box.x() * scale, item.box.y() * scale, item.box.width() * scale,
                         item.box.height() * scale};
        // One line without clipping: a text wider than its box runs on past the box, never
        // wrapping and never cut off.
        const int flags =
            Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip | (item.alignRight ? Qt::AlignRight : Qt::AlignLeft);
        painter->drawText(box, flags, item.text);
    }
}

bool paint(const ReportDocument &document, QPrinter *printer)
{
    const QList<ReportPage> pages = document.pages();
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const double dpi = printer->resolution();
    for (qsizetype n = 0; n < pages.size(); ++n) {
        if (n > 0) {
            // A page laid out on other paper than the one before gets its own; otherwise the
            // printer keeps what the user may have chosen in the preview.
            const ReportPage &previous = pages.at(n - 1);
            if (pages.at(n).paper != previous.paper || pages.at(n).landscape != previous.landscape)
                printer->setPageLayout(layoutOf(pages.at(n)));
            printer->newPage();
        }
        paintPage(&painter, pages.at(n), dpi);
    }
    return painter.end();
}

bool writePdf(const ReportDocument &document, const QString &path)
{
    {
        // The file exists owner-only before anything is written into it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The printer opens the same path again and writes into the file whose owner-only permissions
    // were just set.
    setUp(&printer, document);
    return paint(document, &printer);
}

bool printWithDialog(const ReportDocument &document, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(&printer, document);
    if (!Prompts::printDialog(&printer, parent))
        return false;
    return paint(document, &printer);
}

void showPreview(const ReportDocument &document, QWidget *parent)
{
    if (previewRecorder()) {
        previewRecorder()(document);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    setUp(&printer, document);
    const Prompts::HeapDialog<QPrintPreviewDialog> dialog(&printer, parent);
    dialog->setWindowTitle(QStringLiteral("Print Preview"));
    dialog->setObjectName(QStringLiteral("ReportPreview"));
    // Large enough to read a page: most of the screen the window is on, pages as wide as the view.
    const QScreen *screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        // The dialog takes nine tenths of the available area, centred on it; for example, a 1920
        // by 1040 area gives a 1728 by 936 dialog.
        const QSize size(area.width() * 9 / 10, area.height() * 9 / 10);
        dialog->resize(size);
        dialog->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
        view->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // The dialog asks for the pages whenever it draws its preview and again when the user prints
    // from it, so the lambda holds the document by reference and paints it afresh each time.
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [&document](QPrinter *target) { paint(document, target); });
    Prompts::exec(dialog.get());
}

void setPreviewRecorder(PreviewRecorder recorder)
{
    previewRecorder() = std::move(recorder);
}

} // namespace ReportPrinter
