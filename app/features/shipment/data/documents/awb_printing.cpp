/*
 * Connects label documents to the print preview. The two print functions hand showAndWait a
 * function that produces the bytes when called. awbDocumentBytes gathers fonts and the logo first,
 * then moves layout and saving off the thread, timing its trace marks from one clock.
 */
#include "features/shipment/data/documents/awb_printing.h"

#include "core/printing/layout/pdf_document.h"
#include "core/printing/paper_size_option.h"
#include "core/printing/pdf_parts.h"
#include "core/printing/pdf_trace.h"
#include "core/printing/print_fonts.h"
#include "core/printing/print_logo.h"
#include "features/shipment/data/documents/awb_document.h"
#include "framework/async/run_off_thread.h"

#include <QtCore/QElapsedTimer>

namespace tarvo::PrinterService {

namespace {

// Gives printBulkAWBs, a plain function, a finished task to return for an empty list.
QCoro::Task<> printNothing() { co_return; }

}  // namespace

PrintPreviewMeta metaFromConfig(const std::optional<AwbConfig>& config) {
    const QString paper = config ? config->paperSize : u"A4"_s;
    const int copies = awbCopies(config);
    // Counts the pages of a single shipment's copies.
    return {paper, copies, awbPageCount(paper, copies)};
}

// Takes its arguments by value because it suspends while the logo loads, when references to a
// caller's objects could already dangle.
QCoro::Task<QByteArray> awbDocumentBytes(QList<Shipment> shipments, std::optional<AwbConfig> config) {
    QElapsedTimer clock;
    clock.start();
    const qint64 count = shipments.size();
    tracePdf(u"document_entered"_s, {.shipments = count});
    const pdf::PdfFonts fonts = printFonts();
    tracePdf(u"fonts_loaded"_s, {.shipments = count, .elapsedMilliseconds = clock.elapsed()});
    const QImage logo = co_await loadPrintLogo(config);
    tracePdf(u"assets_loaded"_s, {.shipments = count, .elapsedMilliseconds = clock.elapsed()});
    // Laying out and saving a thousand labels takes seconds: never on the UI thread, and on every core.
    co_return co_await runOffThread([shipments = std::move(shipments), config, logo, fonts, clock, count] {
        const QString paper = config ? config->paperSize : u"A4"_s;
        // The total comes from the number of labels, 10 shipments at 3 copies being 30, and not
        // from a laid-out document.
        tracePdf(u"pages_built"_s, {.shipments = count,
                                    .pages = awbPageCount(paper, awbCopies(config) * int(count)),
                                    .elapsedMilliseconds = clock.elapsed()});
        const auto part = [&](qsizetype first, qsizetype size) {
            return createAwbDocument(shipments.mid(first, size), config, logo, fonts);
        };
        // Parts may only be cut where a sheet is full. With 4 labels a sheet and one copy, a cut
        // after 6 shipments would leave a half-empty sheet in the middle.
        return savedInParts(count, part, {.granule = awbShipmentsPerWholeSheets(config)});
    });
}

QCoro::Task<> printAWB(QWidget* context, Shipment shipment, std::optional<AwbConfig> config,
                       std::optional<PrintPreviewMeta> previewMeta) {
    const QString title = u"AWB-"_s + shipment.trackingNumber;
    const PrintPreviewMeta meta = previewMeta.value_or(metaFromConfig(config));
    // The shipment and configuration are captured by value, so the function still has them
    // whenever it is called.
    return showAndWait(context, title, meta, [shipment, config]() { return awbDocumentBytes({shipment}, config); });
}

QCoro::Task<> printBulkAWBs(QWidget* context, QList<Shipment> shipments, std::optional<AwbConfig> config,
                            PrintPreviewMeta previewMeta) {
    // Not a coroutine itself: the task it returns owns what it needs.
    if (shipments.isEmpty()) return printNothing();
    return showAndWait(context, u"Bulk-AWBs"_s, previewMeta,
                       [shipments, config]() { return awbDocumentBytes(shipments, config); });
}

}  // namespace tarvo::PrinterService
