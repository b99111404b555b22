#include "core/services/printer_service/printer_service.h"

#include "core/printing/printing_log.h"
#include "core/router/root_navigator_key.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/pdf_document_preview.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "framework/async/launch.h"
#include "framework/platform/platform_registrar.h"
#include "framework/platform/printing_plugin.h"

#include <QtWidgets/QWidget>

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

}  // namespace

QWidget* PrinterService::showPreview(QWidget* callerContext, const QString& title, const PrintPreviewMeta& meta,
                                     PdfProducer buildPdf, std::optional<qreal> maxPageWidth) {
    QWidget* over = rootNavigatorKey().currentContext();
    if (!over && callerContext) over = callerContext->window();
    if (!over) {
        launch(printWithoutPreview(std::move(buildPdf), title), "Printing without a preview");
        return nullptr;
    }
    auto* scaffold = new PrintPreviewScaffold(
        title, meta, [&](const PrintPreviewScaffold::BytesCallback& onBytesChanged) {
            auto* preview = new PdfDocumentPreview(buildPdf, title);
            preview->setMaxPageWidth(maxPageWidth);
            QObject::connect(preview, &PdfDocumentPreview::bytesChanged, preview, onBytesChanged);
            return preview;
        });
    return FullScreenPage::open(over, scaffold);
}

}  // namespace tarvo
