/*
 * Turns a producer of PDF bytes into a preview page or, without a widget to open it over, a direct
 * print. Work flows downwards: showLaidOutDocument lays a document out, showSharedDocument counts
 * its pages and wraps its saving as a producer, and showAndWait opens the page and waits for it to
 * go. Layout, counting and saving go through runOffThread, so they share the document by
 * shared_ptr and take its mutex. A PreviewOutcome carries a build failure from the preview's
 * signals back to the waiting task.
 */
#include "core/services/printer_service/printer_service.h"

#include "core/printing/layout/pdf_document.h"
#include "core/printing/pdf_trace.h"
#include "core/printing/print_fonts.h"
#include "core/printing/print_logo.h"
#include "core/printing/printing_log.h"
#include "core/router/root_navigator_key.h"
#include "core/utils/format_error.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/pdf_document_preview.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "framework/async/launch.h"
#include "framework/async/run_off_thread.h"
#include "framework/platform/platform_registrar.h"
#include "framework/platform/printing_plugin.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>
#include <exception>
#include <memory>
#include <mutex>

namespace tarvo {

namespace {

// Checks the bytes before the plugin sees them, so anything that is no PDF ends in a FormatError.
// showAndWait passes that on to its caller, while showPreview hands the whole task to launch.
QCoro::Task<> printWithoutPreview(PrinterService::PdfProducer buildPdf, QString title) {
    const QByteArray pdf = co_await buildPdf();
    if (!PdfDocumentPreview::looksLikePdf(pdf)) {
        qCWarning(printingLog).noquote() << "stage=document_bytes_failed error_type=FormatException";
        throw FormatError(u"The printed document is not a PDF"_s);
    }
    co_await platformRegistrar().printing().printPdf(pdf, title, nullptr);
}

// The latest failure of a print's preview to build its document; cleared once a build succeeds.
struct PreviewOutcome {
    // Null while no build has failed or after a later one succeeded. The signal handlers and the
    // waiting task share ownership, so it can still be read once the page is gone.
    std::exception_ptr failure;
};

// Parameters are taken by value so that the coroutine's frame keeps the producer and the cache
// alive across the await. Bytes that are not a PDF are returned but not stored, which leaves the
// cache empty and makes the next call build again.
QCoro::Task<QByteArray> buildIntoCache(PrinterService::PdfProducer build, std::shared_ptr<QByteArray> built) {
    if (!built->isEmpty()) co_return *built;
    QByteArray bytes = co_await build();
    if (PdfDocumentPreview::looksLikePdf(bytes)) *built = bytes;
    co_return bytes;
}

QWidget* openPreview(QWidget* over, const QString& title, const PrintPreviewMeta& meta,
                     PrinterService::PdfProducer buildPdf, std::optional<qreal> maxPageWidth,
                     std::shared_ptr<PreviewOutcome> outcome) {
    // The lambda captures by reference and moves buildPdf out, so it must run before this function
    // returns and no more than once.
    auto* scaffold =
        new PrintPreviewScaffold(title, meta, [&](const PrintPreviewScaffold::BytesCallback& onBytesChanged) {
            auto* preview = new PdfDocumentPreview(PrinterService::builtOnce(std::move(buildPdf)), title);
            preview->setMaxPageWidth(maxPageWidth);
            QObject::connect(preview, &PdfDocumentPreview::bytesChanged, preview, onBytesChanged);
            if (outcome) {
                QObject::connect(preview, &PdfDocumentPreview::bytesChanged, preview, [outcome](const QByteArray& bytes) {
                    // Empty bytes are no successful build, so they leave an earlier failure
                    // standing.
                    if (!bytes.isEmpty()) outcome->failure = nullptr;
                });
                QObject::connect(preview, &PdfDocumentPreview::generationFailed, preview,
                                 [outcome](std::exception_ptr failure) { outcome->failure = failure; });
            }
            return preview;
        });
    return FullScreenPage::open(over, scaffold);
}

// A null result is what sends both callers to the direct print.
QWidget* previewHost(QWidget* callerContext) {
    QWidget* over = rootNavigatorKey().currentContext();
    if (!over && callerContext) over = callerContext->window();
    return over;
}

// A finished document, saved off the UI thread once; the lock keeps a retry from painting its blocks while a
// late save still does.
struct SharedDocument {
    pdf::PdfDocument document;
    // Also taken for counting pages, since that lays the same document out.
    std::mutex saving;
};

// The worker's lambda holds its own reference to the document, so a page that closes during a save
// does not take the document away from it.
QCoro::Task<QByteArray> saveOffThread(std::shared_ptr<SharedDocument> shared, QString title) {
    co_return co_await runOffThread([shared, title] {
        const std::lock_guard lock(shared->saving);
        return savedWithTrace(shared->document, title);
    });
}

QCoro::Task<> showSharedDocument(QWidget* context, std::shared_ptr<SharedDocument> shared, QString title) {
    // The raw pointer would dangle if the widget were destroyed during the await; the QPointer
    // turns null instead.
    const QPointer<QWidget> asking(context);
    // Counting lays the pages out, which is the costly part.
    const int pages = co_await runOffThread([shared] {
        const std::lock_guard lock(shared->saving);
        return shared->document.pageCount();
    });
    // Testing `context` as well tells a caller that never gave a widget, which goes on, from one
    // whose widget has gone, which stops.
    if (context && !asking) co_return;  // the page that asked has closed meanwhile
    // One copy of the document as it stands: a three-page document gives A4, 1 and 3.
    const PrintPreviewMeta meta{u"A4"_s, 1, pages};
    // Named first: a lambda built inside the co_await expression is destroyed twice by the compiler.
    PrinterService::PdfProducer produce = [shared, title] { return saveOffThread(shared, title); };
    QCoro::Task<> shown = PrinterService::showAndWait(context, title, meta, std::move(produce));
    co_await std::move(shown);
}

}  // namespace

namespace PrinterService {

// Copies of the returned function share one cache through the shared_ptr. The task it gives owns
// copies of the producer and the cache, so it does not depend on the function object staying
// alive.
PdfProducer builtOnce(PdfProducer build) {
    auto built = std::make_shared<QByteArray>();
    return [build = std::move(build), built] { return buildIntoCache(build, built); };
}

QWidget* showPreview(QWidget* callerContext, const QString& title, const PrintPreviewMeta& meta, PdfProducer buildPdf,
                     std::optional<qreal> maxPageWidth) {
    QWidget* over = previewHost(callerContext);
    if (!over) {
        launch(printWithoutPreview(std::move(buildPdf), title), "Printing without a preview");
        return nullptr;
    }
    // No outcome is passed because nobody waits here; a failed build stays a matter of the preview
    // page.
    return openPreview(over, title, meta, std::move(buildPdf), maxPageWidth, nullptr);
}

QCoro::Task<> showAndWait(QWidget* callerContext, QString title, PrintPreviewMeta meta, PdfProducer buildPdf) {
    QWidget* over = previewHost(callerContext);
    if (!over) {
        co_await printWithoutPreview(std::move(buildPdf), title);
        co_return;
    }
    auto outcome = std::make_shared<PreviewOutcome>();
    QWidget* page = openPreview(over, title, meta, std::move(buildPdf), std::nullopt, outcome);
    // The page's own destruction is relayed through a timer this task owns, so the wait never depends on
    // an object that is going away.
    auto closed = std::make_unique<QTimer>();
    closed->setSingleShot(true);
    // Even a zero delay needs a turn of the event loop, so the task resumes after the page's
    // destructor rather than inside it. The timer is also the connection's context, so dropping
    // the task disconnects it.
    QObject::connect(page, &QObject::destroyed, closed.get(), [timer = closed.get()] { timer->start(0); });
    co_await qCoro(closed.get(), &QTimer::timeout);
    // A preview closed on its failure view printed nothing: its caller must not count it as printed.
    if (outcome->failure) std::rethrow_exception(outcome->failure);
}

QCoro::Task<> showDocument(QWidget* context, pdf::PdfDocument document, QString title) {
    auto shared = std::make_shared<SharedDocument>();
    // Assigned into place because the mutex makes SharedDocument itself impossible to copy or
    // move.
    shared->document = std::move(document);
    co_await showSharedDocument(context, std::move(shared), std::move(title));
}

QCoro::Task<> showLaidOutDocument(QWidget* context, std::optional<AwbConfig> config, QString title,
                                  DocumentLayout layout, QString fontFamily) {
    // showSharedDocument starts a watch of its own, so the widget must be checked here before the
    // raw pointer is passed on.
    const QPointer<QWidget> asking(context);
    const pdf::PdfFonts fonts = printFonts(fontFamily);
    const QImage logo = co_await loadPrintLogo(config);
    std::shared_ptr<SharedDocument> shared = co_await runOffThread([layout = std::move(layout), logo, fonts] {
        auto laidOut = std::make_shared<SharedDocument>();
        laidOut->document = layout(logo, fonts);
        return laidOut;
    });
    if (context && !asking) co_return;  // the page that asked has closed meanwhile
    co_await showSharedDocument(context, std::move(shared), std::move(title));
}

}  // namespace PrinterService

}  // namespace tarvo
