#include "core/services/printer_service/printer_service.h"

#include "core/models/awb_config.h"
#include "core/printing/documents/awb_document.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/paper_size_option.h"
#include "core/printing/pdf_trace.h"
#include "core/printing/print_fonts.h"
#include "core/printing/print_logo.h"
#include "core/printing/printing_log.h"
#include "core/router/root_navigator_key.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/pdf_document_preview.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/async/launch.h"
#include "framework/platform/platform_registrar.h"
#include "framework/platform/printing_plugin.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>
#include <memory>

namespace tarvo {

namespace {

QCoro::Task<> printWithoutPreview(PrinterService::PdfProducer buildPdf, QString title) {
    const QByteArray pdf = co_await buildPdf();
    if (!PdfDocumentPreview::looksLikePdf(pdf)) {
        qCWarning(printingLog).noquote() << "stage=document_bytes_failed error_type=FormatException";
        co_return;
    }
    co_await platformRegistrar().printing().printPdf(pdf, title, nullptr);
}

QCoro::Task<> printNothing() { co_return; }

// Saves the document, traced as the preview's and the dialog's producer do it.
QByteArray savedWithTrace(const pdf::PdfDocument& document, const QString& title) {
    QElapsedTimer clock;
    clock.start();
    tracePdf(u"document_save_started"_s, {});
    QByteArray bytes = document.save(title);
    tracePdf(u"document_save_completed"_s, {.bytes = bytes.size(), .elapsedMilliseconds = clock.elapsed()});
    return bytes;
}

}  // namespace

QWidget* PrinterService::showPreview(QWidget* callerContext, const QString& title, const PrintPreviewMeta& meta,
                                     PdfProducer buildPdf, std::optional<qreal> maxPageWidth) {
    QWidget* over = rootNavigatorKey().currentContext();
    if (!over && callerContext) over = callerContext->window();
    if (!over) {
        launch(printWithoutPreview(std::move(buildPdf), title), "Printing without a preview");
        return nullptr;
    }
    auto* scaffold =
        new PrintPreviewScaffold(title, meta, [&](const PrintPreviewScaffold::BytesCallback& onBytesChanged) {
            auto* preview = new PdfDocumentPreview(buildPdf, title);
            preview->setMaxPageWidth(maxPageWidth);
            QObject::connect(preview, &PdfDocumentPreview::bytesChanged, preview, onBytesChanged);
            return preview;
        });
    return FullScreenPage::open(over, scaffold);
}

QCoro::Task<> PrinterService::showAndWait(QWidget* callerContext, QString title, PrintPreviewMeta meta,
                                          PdfProducer buildPdf) {
    QWidget* over = rootNavigatorKey().currentContext();
    if (!over && callerContext) over = callerContext->window();
    if (!over) {
        co_await printWithoutPreview(std::move(buildPdf), title);
        co_return;
    }
    QWidget* page = showPreview(callerContext, title, meta, std::move(buildPdf));
    if (!page) co_return;
    // The page's own destruction is relayed through a timer this task owns, so the wait never depends on
    // an object that is going away.
    auto closed = std::make_unique<QTimer>();
    closed->setSingleShot(true);
    QObject::connect(page, &QObject::destroyed, closed.get(), [timer = closed.get()] { timer->start(0); });
    co_await qCoro(closed.get(), &QTimer::timeout);
}

PrintPreviewMeta PrinterService::metaFromConfig(const std::optional<AwbConfig>& config) {
    const QString paper = config ? config->paperSize : u"A4"_s;
    const int copies = awbCopies(config);
    return {paper, copies, awbPageCount(paper, copies)};
}

QCoro::Task<QByteArray> PrinterService::awbDocumentBytes(QList<Shipment> shipments, std::optional<AwbConfig> config) {
    QElapsedTimer clock;
    clock.start();
    const qint64 count = shipments.size();
    tracePdf(u"document_entered"_s, {.shipments = count});
    const pdf::PdfFonts fonts = printFonts();
    tracePdf(u"fonts_loaded"_s, {.shipments = count, .elapsedMilliseconds = clock.elapsed()});
    const QImage logo = co_await loadPrintLogo(config);
    tracePdf(u"assets_loaded"_s, {.shipments = count, .elapsedMilliseconds = clock.elapsed()});
    const pdf::PdfDocument document = createAwbDocument(shipments, config, logo, fonts);
    const QString paper = config ? config->paperSize : u"A4"_s;
    tracePdf(u"pages_built"_s, {.shipments = count,
                                .pages = awbPageCount(paper, awbCopies(config) * int(count)),
                                .elapsedMilliseconds = clock.elapsed()});
    co_return savedWithTrace(document, QString());
}

QCoro::Task<> PrinterService::printAWB(QWidget* context, Shipment shipment, std::optional<AwbConfig> config,
                                       std::optional<PrintPreviewMeta> previewMeta) {
    const QString title = u"AWB-"_s + shipment.trackingNumber;
    const PrintPreviewMeta meta = previewMeta.value_or(metaFromConfig(config));
    return showAndWait(context, title, meta, [shipment, config]() { return awbDocumentBytes({shipment}, config); });
}

QCoro::Task<> PrinterService::printBulkAWBs(QWidget* context, QList<Shipment> shipments,
                                            std::optional<AwbConfig> config, PrintPreviewMeta previewMeta) {
    // Not a coroutine itself: the task it returns owns what it needs.
    if (shipments.isEmpty()) return printNothing();
    return showAndWait(context, u"Bulk-AWBs"_s, previewMeta,
                       [shipments, config]() { return awbDocumentBytes(shipments, config); });
}

QCoro::Task<> PrinterService::showDocument(QWidget* context, pdf::PdfDocument document, QString title) {
    auto shared = std::make_shared<pdf::PdfDocument>(std::move(document));
    const PrintPreviewMeta meta{u"A4"_s, 1, shared->pageCount()};
    // Named first: a lambda built inside the co_await expression is destroyed twice by the compiler.
    PdfProducer produce = [shared, title]() -> QCoro::Task<QByteArray> { co_return savedWithTrace(*shared, title); };
    QCoro::Task<> shown = showAndWait(context, title, meta, std::move(produce));
    co_await std::move(shown);
}

}  // namespace tarvo
