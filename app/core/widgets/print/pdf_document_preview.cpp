/*
 * Runs a PDF producer as a coroutine under a time limit and switches a stack between progress, a
 * failure view and a viewer of the finished bytes. The first showing or a retry enters generate(),
 * which resets the state and launches runGeneration(); that run ends in showBytes() or
 * showFailure(). The run number raised by generate() decides whether a finishing run may still
 * touch the view. A viewer's own retry goes through showPreview() and reuses the bytes held.
 */
#include "core/widgets/print/pdf_document_preview.h"

#include "core/printing/printing_log.h"
#include "core/utils/format_error.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/print/pdf_bytes_preview.h"
#include "core/widgets/print/pdf_failure_view.h"
#include "framework/async/launch.h"
#include "framework/async/timeout_error.h"
#include "framework/async/with_timeout.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QStackedLayout>

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace tarvo {

namespace {

QString typeNameOf(const std::exception& error) {
    int status = 0;
    // The demangled text is in a malloc buffer, so it is copied into the QString and then released
    // with free. On failure status is non-zero and the buffer null; the raw type name is used and
    // freeing null does nothing.
    char* readable = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 ? readable : typeid(error).name());
    std::free(readable);
    return name;
}

}  // namespace

PdfDocumentPreview::PdfDocumentPreview(PdfProducer buildPdf, const QString& documentName, QWidget* parent,
                                       std::chrono::milliseconds limit)
    : View(parent),
      buildPdf_(std::move(buildPdf)),
      documentName_(documentName),
      limit_(limit),
      stack_(new QStackedLayout(this)),
      loadingView_(new AppLoadingView(QString(), this)),
      generationFailure_(PdfFailureView::generationFailure([this] { generate(); }, this)) {
    setObjectName(u"pdfDocumentPreview"_s);
    loadingView_->setObjectName(u"pdfGenerationProgress"_s);
    loadingView_->setAccessibleName(u"جاري إنشاء ملف PDF"_s);
    stack_->addWidget(loadingView_);
    stack_->addWidget(generationFailure_);
}

PdfDocumentPreview::~PdfDocumentPreview() = default;

bool PdfDocumentPreview::looksLikePdf(const QByteArray& bytes) {
    return bytes.startsWith("%PDF-");
}

// The first run waits for the first showing, so whoever built the view is listening by then.
void PdfDocumentPreview::showEvent(QShowEvent* event) {
    View::showEvent(event);
    // generate() leaves generation_ above zero, so hiding and showing the view again starts
    // nothing.
    if (generation_ == 0) generate();
}

// The viewer takes its page width at construction, so a change replaces the viewer. With none on
// show, the width waits for the next one.
void PdfDocumentPreview::setMaxPageWidth(std::optional<qreal> width) {
    maxPageWidth_ = width;
    if (bytesPreview_) showPreview();
}

void PdfDocumentPreview::generate() {
    const int run = ++generation_;
    // Read before the clear below, so listeners are told of empty bytes only when there were some
    // to lose.
    const bool hadBytes = !bytes_.isEmpty();
    loading_ = true;
    failed_ = false;
    failure_ = nullptr;
    bytes_.clear();
    dropBytesPreview();
    stack_->setCurrentWidget(loadingView_);
    if (hadBytes) emit bytesChanged(QByteArray());
    PdfBytesPreview::openViewerAhead();
    launch(runGeneration(run), "Generating a PDF preview");
}

QCoro::Task<> PdfDocumentPreview::runGeneration(int run) {
    // The view can be destroyed while the producer is awaited; this pointer then turns null and is
    // tested before any member is read.
    QPointer<PdfDocumentPreview> self(this);
    QElapsedTimer stopwatch;
    stopwatch.start();
    QString errorType;
    std::exception_ptr failure;
    QByteArray result;
    try {
        QCoro::Task<QByteArray> building = buildPdf_();
        result = co_await withTimeout(std::move(building), limit_);
        // No exception is thrown for bytes that are not a PDF, so the error is built by hand. A
        // non-empty errorType is what marks failure further down.
        if (!looksLikePdf(result)) {
            errorType = u"FormatException"_s;
            failure = std::make_exception_ptr(FormatError(u"The printed document is not a PDF"_s));
        }
    } catch (const TimeoutError&) {
        errorType = u"timeout"_s;
        failure = std::current_exception();
    } catch (const std::exception& error) {
        errorType = typeNameOf(error);
        failure = std::current_exception();
    } catch (...) {
        errorType = u"unknown"_s;
        failure = std::current_exception();
    }
    // If run 1 is still waiting when a retry starts run 2, run 1 finds 2 here and leaves without
    // changing anything.
    if (!self || self->generation_ != run) co_return;
    if (errorType.isEmpty()) {
        qCDebug(printingLog).noquote().nospace() << "stage=document_bytes_ready bytes=" << result.size()
                                                 << " elapsed_ms=" << stopwatch.elapsed();
        showBytes(result);
    } else {
        qCDebug(printingLog).noquote().nospace() << "stage=document_bytes_failed error_type=" << errorType
                                                 << " elapsed_ms=" << stopwatch.elapsed();
        showFailure(failure);
    }
}

PdfBytesPreview* PdfDocumentPreview::bytesPreview() const { return bytesPreview_; }

bool PdfDocumentPreview::isPreviewBroken() const { return bytesPreview_ && bytesPreview_->isBroken(); }

void PdfDocumentPreview::showBytes(const QByteArray& bytes) {
    bytes_ = bytes;
    loading_ = false;
    // showPreview() reads bytes_, so they are stored first; the signal comes last, when listeners
    // can already find the viewer.
    showPreview();
    emit bytesChanged(bytes_);
}

// A new viewer of the bytes already held, without generating them again.
void PdfDocumentPreview::showPreview() {
    dropBytesPreview();
    bytesPreview_ = new PdfBytesPreview(bytes_, documentName_, ++previewKey_, maxPageWidth_,
                                        [this] { showPreview(); }, this);
    stack_->addWidget(bytesPreview_);
    stack_->setCurrentWidget(bytesPreview_);
}

// Later, as the viewer's own retry button may be what asked for a new one.
void PdfDocumentPreview::dropBytesPreview() {
    if (!bytesPreview_) return;
    // Leaving the layout does not delete the widget, so it is hidden now and deleted from the
    // event loop.
    stack_->removeWidget(bytesPreview_);
    bytesPreview_->hide();
    bytesPreview_->deleteLater();
    bytesPreview_ = nullptr;
}

void PdfDocumentPreview::showFailure(std::exception_ptr failure) {
    loading_ = false;
    failed_ = true;
    failure_ = failure;
    stack_->setCurrentWidget(generationFailure_);
    emit generationFailed(failure);
}

}  // namespace tarvo
