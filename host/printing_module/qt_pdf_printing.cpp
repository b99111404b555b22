#include "qt_pdf_printing.h"

#include <QtCore/QBuffer>
#include <QtCore/QFuture>
#include <QtCore/QPointer>
#include <QtCore/QPromise>
#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtPdf/QPdfDocument>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>
#include <memory>

namespace tarvo::host {

namespace {

// The chosen system printer; painted from the printing thread only.
class PrinterSink : public PageSink {
public:
    explicit PrinterSink(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

    int resolution() const override { return printer_->resolution(); }
    QList<QPageSize> offeredSizes() const override { return QPrinterInfo(*printer_).supportedPageSizes(); }

    bool startPage(const QPageLayout& layout) override {
        // A paper the driver will not take is still printed at 100 %, on what it gives.
        printer_->setPageLayout(layout);
        if (!painter_.isActive()) return painter_.begin(printer_.get());
        return printer_->newPage() && printer_->printerState() != QPrinter::Error;
    }
    bool paint(const QImage& page) override {
        painter_.drawImage(QPoint(0, 0), page);
        return printer_->printerState() != QPrinter::Error;
    }
    bool finish() override { return painter_.end() && printer_->printerState() != QPrinter::Error; }
    void abort() override {
        printer_->abort();
        if (painter_.isActive()) painter_.end();
    }

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
};

QCoro::Task<std::optional<QtPdfPrinting::Choice>> askSystemPrinter(QString jobName, int pageCount, QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(jobName);
    printer->setFullPage(true);
    printer->setFromTo(1, pageCount);
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), parent);
    dialog->setMinMax(1, pageCount);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog) co_return std::nullopt;
    dialog->deleteLater();
    if (result != QDialog::Accepted) co_return std::nullopt;
    QtPdfPrinting::Choice choice;
    choice.first = printer->fromPage() > 0 ? printer->fromPage() - 1 : 0;
    choice.last = printer->toPage() > 0 ? printer->toPage() - 1 : pageCount - 1;
    choice.sink = std::make_unique<PrinterSink>(std::move(printer));
    co_return std::move(choice);
}

// The pages printed in the pool, so the window goes on answering (the host has no share in the app's
// own task helpers).
QFuture<bool> printedInThePool(QPdfDocument* document, PageSink* sink, int first, int last) {
    auto promise = std::make_shared<QPromise<bool>>();
    QFuture<bool> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, document, sink, first, last] {
        bool printed = false;
        try {
            printed = printPdfPages(*document, first, last, *sink);
        } catch (...) {
            printed = false;  // out of memory for a page's image
        }
        promise->addResult(printed);
        promise->finish();
    });
    return future;
}

}  // namespace

QtPdfPrinting::QtPdfPrinting() : QtPdfPrinting(askSystemPrinter) {}

QtPdfPrinting::QtPdfPrinting(AskPrinter askPrinter) : askPrinter_(std::move(askPrinter)) {}

QCoro::Task<PrintOutcome> QtPdfPrinting::printPdf(QByteArray pdf, QString jobName, QWidget* parent) {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    while (document.status() == QPdfDocument::Status::Loading)
        co_await qCoro(&document, &QPdfDocument::statusChanged);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() == 0) co_return PrintOutcome::failed;

    std::optional<Choice> choice = co_await askPrinter_(jobName, document.pageCount(), parent);
    if (!choice) co_return PrintOutcome::cancelled;
    // Rendering a page at the printer's resolution takes long and hundreds of megabytes. This task waits
    // for the work, so the document, its bytes and the printer outlive it and are never freed off the UI thread.
    const bool printed = co_await printedInThePool(&document, choice->sink.get(), choice->first, choice->last);
    co_return printed ? PrintOutcome::printed : PrintOutcome::failed;
}

}  // namespace tarvo::host
