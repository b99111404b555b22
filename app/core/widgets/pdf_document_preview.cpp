/*
 * Runs a producer coroutine under a time limit and moves a stack of four pages between progress,
 * viewer and two kinds of failure. generate() resets the state and starts a numbered run;
 * runGeneration() awaits the bytes, checks them and ends in showBytes() or showFailure(). The held
 * bytes are the shared state: the viewer, print() and saveCopy() work from them, and while they
 * are empty there is nothing to print or save. Retrying after a failed run builds the bytes again,
 * while retrying after a viewer error only reloads those already held.
 */
#include "core/widgets/pdf_document_preview.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/safe_file_name.h"
#include "core/widgets/app_error_view.h"
#include "core/widgets/app_loading_view.h"
#include "framework/async/launch.h"
#include "framework/async/timeout_error.h"
#include "framework/async/with_timeout.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"
#include "framework/platform/printing_plugin.h"

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QSaveFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtPdf/QPdfDocument>
#include <QtPdfWidgets/QPdfView>
#include <QtWidgets/QStackedLayout>

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace tarvo {

namespace {

Q_LOGGING_CATEGORY(printingLog, "tarvo.printing")

QString typeNameOf(const std::exception& error) {
    // typeid on a reference gives the thrown object's own type, so a std::runtime_error caught as
    // std::exception is logged under its own name. __cxa_demangle() allocates its result with
    // malloc, hence free(); on failure it returns null, the raw name is used and free() does
    // nothing.
    int status = 0;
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
      document_(new QPdfDocument(this)),
      pdfView_(new QPdfView(this)),
      errorView_(new AppErrorView(QString(), [this] { generate(); }, this)),
      previewFailure_(new AppErrorView(QString(), [this] { showPreview(); }, this)) {
    setObjectName(QStringLiteral("pdfDocumentPreview"));
    pdfView_->setObjectName(QStringLiteral("pdfView"));
    pdfView_->setDocument(document_);
    pdfView_->setPageMode(QPdfView::PageMode::MultiPage);
    errorView_->setObjectName(QStringLiteral("pdfGenerationFailure"));
    previewFailure_->setObjectName(QStringLiteral("pdfPreviewFailure"));
    // Viewer errors arrive as status changes. They count only while bytes are held, which is why
    // showBytes() stores the bytes before it loads them.
    connect(document_, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status status) {
        if (status == QPdfDocument::Status::Error && !bytes_.isEmpty()) stack_->setCurrentWidget(previewFailure_);
    });
    loadingView_->setObjectName(QStringLiteral("pdfGenerationProgress"));
    loadingView_->setAccessibleName(QStringLiteral("جاري إنشاء ملف PDF"));
    stack_->addWidget(loadingView_);
    stack_->addWidget(pdfView_);
    stack_->addWidget(errorView_);
    stack_->addWidget(previewFailure_);
    retranslateUi();
    generate();
}

PdfDocumentPreview::~PdfDocumentPreview() = default;

bool PdfDocumentPreview::looksLikePdf(const QByteArray& bytes) {
    // Checks the leading marker only: empty bytes fail, but a damaged file that begins properly
    // passes and is left for the viewer to reject.
    return bytes.startsWith("%PDF-");
}

QString PdfDocumentPreview::suggestedFileName() const {
    return safeFileName(documentName_) + QStringLiteral(".pdf");
}

void PdfDocumentPreview::retranslateUi() {
    // The failure texts are Arabic in both languages.
    errorView_->setTitle(QStringLiteral("مش قادرين نعمل معاينة PDF"));
    errorView_->setMessage(QStringLiteral("جرب تاني، أو ارجع للشحنة واطبع من الأول."));
    previewFailure_->setTitle(QStringLiteral("المعاينة مش ظاهرة"));
    previewFailure_->setMessage(QStringLiteral("نزل الملف من فوق، أو جرب تاني."));
}

void PdfDocumentPreview::generate() {
    // Each run takes a new number. If run 1 is still going when a retry starts run 2, run 1 later
    // finds 1 != 2 and leaves the pages alone.
    const int run = ++generation_;
    // Read before the clear, so listeners hear of emptied bytes only if there were some; the first
    // run emits nothing here.
    const bool hadBytes = !bytes_.isEmpty();
    loading_ = true;
    failed_ = false;
    bytes_.clear();
    document_->close();
    stack_->setCurrentWidget(loadingView_);
    if (hadBytes) emit bytesChanged(QByteArray());
    launch(runGeneration(run), "Generating a PDF preview");
}

QCoro::Task<> PdfDocumentPreview::runGeneration(int run) {
    QPointer<PdfDocumentPreview> self(this);
    QElapsedTimer stopwatch;
    stopwatch.start();
    QString errorType;
    QByteArray result;
    try {
        QCoro::Task<QByteArray> building = buildPdf_();
        result = co_await withTimeout(std::move(building), limit_);
        if (!looksLikePdf(result)) errorType = QStringLiteral("FormatException");
    } catch (const TimeoutError&) {
        errorType = QStringLiteral("timeout");
    } catch (const std::exception& error) {
        errorType = typeNameOf(error);
    }
    // The widget may have been deleted during the wait, so self is tested before any member is
    // read.
    if (!self || self->generation_ != run) co_return;
    if (errorType.isEmpty()) {
        qCDebug(printingLog).noquote().nospace() << "stage=document_bytes_ready bytes=" << result.size()
                                       << " elapsed_ms=" << stopwatch.elapsed();
        showBytes(result);
    } else {
        qCDebug(printingLog).noquote().nospace() << "stage=document_bytes_failed error_type=" << errorType
                                       << " elapsed_ms=" << stopwatch.elapsed();
        showFailure();
    }
}

bool PdfDocumentPreview::isPreviewBroken() const {
    return stack_->currentWidget() == previewFailure_;
}

void PdfDocumentPreview::showBytes(const QByteArray& bytes) {
    bytes_ = bytes;
    loading_ = false;
    showPreview();
    emit bytesChanged(bytes_);
}

// Rebuilds the viewer from the bytes already held, without generating them again.
void PdfDocumentPreview::showPreview() {
    document_->close();
    // The viewer page is selected before loading, so that an error raised by load() can still
    // replace it with the failure page; the other order would cover that page.
    stack_->setCurrentWidget(pdfView_);
    auto* buffer = new QBuffer(document_);
    buffer->setData(bytes_);
    buffer->open(QIODevice::ReadOnly);
    document_->load(buffer);
}

void PdfDocumentPreview::showFailure() {
    loading_ = false;
    failed_ = true;
    stack_->setCurrentWidget(errorView_);
}

QCoro::Task<PrintOutcome> PdfDocumentPreview::print() {
    if (bytes_.isEmpty()) co_return PrintOutcome::unavailable;
    const QByteArray pdf = bytes_;
    const PrintOutcome outcome = co_await platformRegistrar().printing().printPdf(pdf, documentName_, window());
    co_return outcome;
}

QCoro::Task<PdfDocumentPreview::SaveOutcome> PdfDocumentPreview::saveCopy() {
    if (bytes_.isEmpty()) co_return SaveOutcome::nothingToSave;
    // A retry during the dialog clears bytes_, so the save works from this local copy and touches
    // no member after the wait.
    const QByteArray pdf = bytes_;
    FileDialogRequest request;
    request.parent = window();
    request.title = trText(QStringLiteral("تنزيل PDF"), QStringLiteral("Download PDF"));
    request.suggestedName = suggestedFileName();
    request.nameFilters = {QStringLiteral("PDF (*.pdf)")};
    const std::optional<QString> path = co_await platformRegistrar().fileSelection().pickSaveFile(request);
    if (!path) co_return SaveOutcome::cancelled;
    QSaveFile file(*path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). A failed
    // open, a short write or a failed commit ends the chain, and a file already at that path stays
    // as it was.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit();
    co_return written ? SaveOutcome::saved : SaveOutcome::failed;
}

}  // namespace tarvo
