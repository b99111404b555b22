/*
 * Loads the PDF from memory, lets the user choose a printer and pages, then draws each page as an
 * image scaled to the printable area. Each stage ends the task early with failed or cancelled.
 */
#include "qt_pdf_printing.h"

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtPdf/QPdfDocument>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <qcoro/qcorosignal.h>

namespace tarvo::host {

QCoro::Task<PrintOutcome> QtPdfPrinting::printPdf(QByteArray pdf, QString jobName, QWidget* parent) {
    // The buffer reads from pdf without copying it; both live in the coroutine's frame, and the
    // document declared after them is destroyed first.
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    while (document.status() == QPdfDocument::Status::Loading)
        co_await qCoro(&document, &QPdfDocument::statusChanged);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() == 0) co_return PrintOutcome::failed;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setFromTo(1, document.pageCount());
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parent);
    dialog->setMinMax(1, document.pageCount());
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog) co_return PrintOutcome::failed;
    dialog->deleteLater();
    if (result != QDialog::Accepted) co_return PrintOutcome::cancelled;

    QPainter painter;
    if (!painter.begin(&printer)) co_return PrintOutcome::failed;
    // The printer counts pages from 1 and uses 0 for no range: pages 2 to 4 become 1 to 3, and 0
    // to 0 becomes the whole document.
    const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int last = printer.toPage() > 0 ? printer.toPage() - 1 : document.pageCount() - 1;
    for (int page = first; page <= last && page < document.pageCount(); ++page) {
        // begin() has already started the first page.
        if (page > first) printer.newPage();
        const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
        // A 600 x 800 point page in a 4000 x 6000 pixel area becomes 4000 x 5333.
        const QSize size = document.pagePointSize(page).toSize().scaled(area.size(), Qt::KeepAspectRatio);
        painter.drawImage(QPoint(0, 0), document.render(page, size));
    }
    co_return painter.end() ? PrintOutcome::printed : PrintOutcome::failed;
}

}  // namespace tarvo::host
