#include "core/services/printer_service/printer_service.h"

#include "core/printing/layout/pdf_document.h"
#include "core/printing/pdf_trace.h"
#include "core/printing/print_fonts.h"
#include "core/printing/print_logo.h"
#include "core/printing/printing_log.h"
#include "core/router/root_navigator_key.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/pdf_document_preview.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "framework/async/launch.h"
#include "framework/platform/platform_registrar.h"
#include "framework/platform/printing_plugin.h"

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

}  // namespace

namespace PrinterService {

QWidget* showPreview(QWidget* callerContext, const QString& title, const PrintPreviewMeta& meta, PdfProducer buildPdf,
                     std::optional<qreal> maxPageWidth) {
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

QCoro::Task<> showAndWait(QWidget* callerContext, QString title, PrintPreviewMeta meta, PdfProducer buildPdf) {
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

QCoro::Task<> showDocument(QWidget* context, pdf::PdfDocument document, QString title) {
    auto shared = std::make_shared<pdf::PdfDocument>(std::move(document));
    const PrintPreviewMeta meta{u"A4"_s, 1, shared->pageCount()};
    // Named first: a lambda built inside the co_await expression is destroyed twice by the compiler.
    PdfProducer produce = [shared, title]() -> QCoro::Task<QByteArray> { co_return savedWithTrace(*shared, title); };
    QCoro::Task<> shown = showAndWait(context, title, meta, std::move(produce));
    co_await std::move(shown);
}

QCoro::Task<> showLaidOutDocument(QWidget* context, std::optional<AwbConfig> config, QString title,
                                  DocumentLayout layout, QString fontFamily) {
    const pdf::PdfFonts fonts = printFonts(fontFamily);
    const QImage logo = co_await loadPrintLogo(config);
    co_await showDocument(context, layout(logo, fonts), title);
}

}  // namespace PrinterService

}  // namespace tarvo
