#include "core/widgets/print/pdf_bytes_preview.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/printing/printing_log.h"
#include "core/theme/app_space.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/print/pdf_failure_view.h"
#include "framework/async/launch.h"
#include "framework/async/run_off_thread.h"
#include "framework/platform/platform_registrar.h"
#include "framework/platform/printing_plugin.h"
#include "core/utils/app_library_folder.h"
#include "core/utils/late_bound_library.h"
#include "core/utils/state_error.h"
#include "framework/view/layout_builder.h"
#include "pdf_viewer_module/pdf_viewer_module.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtWidgets/QStackedLayout>
#include <mutex>

namespace tarvo {

namespace {

QCoro::Task<> printFromButton(PdfBytesPreview* preview) {
    co_await preview->print();
}

// Qt's PDF libraries come with the viewer module beside the application library, opened at the first
// preview or while its document is made.
struct PdfViewerModule {
    LateBoundLibrary library{QDir(appLibraryFolder()).filePath(u"tarvo_pdf_viewer"_s).toUtf8().constData()};
    TARVO_LATE_BOUND(tarvo_pdf_viewer_create);
    TARVO_LATE_BOUND(tarvo_pdf_document_read);
    TARVO_LATE_BOUND(tarvo_pdf_viewer_show);
    TARVO_LATE_BOUND(tarvo_pdf_viewer_release);
};

// Null, and the reason logged, when the module cannot be opened.
const PdfViewerModule* pdfViewerModule() {
    try {
        static const PdfViewerModule module;
        return &module;
    } catch (const StateError& error) {
        qCWarning(printingLog) << error.what();
        return nullptr;
    }
}

QWidget* makeViewer(std::optional<qreal> maxPageWidth) {
    const PdfViewerModule* module = pdfViewerModule();
    return module ? withKey(module->tarvo_pdf_viewer_create(maxPageWidth.value_or(0)), u"pdfView"_s) : nullptr;
}

QCoro::Task<> deleteOffThread(QObject* document) {
    auto remove = [document] {
        delete document;
        return true;
    };
    co_await runOffThread(std::move(remove));
}

// Closing a document of a thousand labels frees every page it read, which held the window up for a tenth
// of a second: the document leaves this thread and is deleted in the pool.
void deleteInPool(QObject* document) {
    document->setParent(nullptr);
    document->moveToThread(nullptr);
    launch(deleteOffThread(document), "Closing a PDF preview");
}

}  // namespace

void PdfBytesPreview::openViewerAhead() {
    static std::once_flag asked;
    std::call_once(asked, [] { QThreadPool::globalInstance()->start([] { pdfViewerModule(); }); });
}

PdfBytesPreview::PdfBytesPreview(QByteArray bytes, QString documentName, int key, std::optional<qreal> maxPageWidth,
                                 std::function<void()> onRetry, QWidget* parent)
    : View(parent),
      bytes_(std::move(bytes)),
      documentName_(std::move(documentName)),
      key_(key),
      stack_(new QStackedLayout(this)),
      viewer_(new QWidget(this)),
      pdfView_(makeViewer(maxPageWidth)),
      printButton_(bindToolTip(withKey(new AppIconButton(AppGlyph::print, QString(), [this] {
                                           launch(printFromButton(this), "Printing a PDF preview");
                                       }),
                                       u"pdfPrintButton"_s),
                               u"طباعة"_s, u"Print"_s)),
      failure_(PdfFailureView::previewFailure(std::move(onRetry), this)) {
    setObjectName(u"pdfBytesPreview"_s);
    Column{Align{Qt::AlignTrailing, printButton_},
           Flex{1, Row{Stretch{}, Flex{1000, pdfView_ ? pdfView_ : new QWidget}, Stretch{}}}}
        .spacing(AppSpace::s4)
        .attachTo(viewer_);
    stack_->addWidget(viewer_);
    stack_->addWidget(failure_);
    if (!pdfView_) {
        stack_->setCurrentWidget(failure_);
        return;
    }
    launch(loadDocument(), "Opening a PDF preview");
}

// The viewer lets go of the document first, so its renderer no longer reads it.
PdfBytesPreview::~PdfBytesPreview() {
    if (!document_) return;
    pdfViewerModule()->tarvo_pdf_viewer_release(pdfView_, document_);
    deleteInPool(document_);
}

// Opening a document of a thousand labels takes a noticeable time: it is read in the pool, from the
// viewer's own copy of the bytes, and handed to this thread once open.
QCoro::Task<> PdfBytesPreview::loadDocument() {
    QPointer<PdfBytesPreview> self(this);
    QThread* here = thread();
    const PdfViewerModule* module = pdfViewerModule();
    QObject* opened =
        co_await runOffThread([bytes = bytes_, here, module] { return module->tarvo_pdf_document_read(&bytes, here); });
    if (!self) {
        deleteInPool(opened);
        co_return;
    }
    opened->setParent(this);
    document_ = opened;
    module->tarvo_pdf_viewer_show(
        pdfView_, document_,
        [](void* context) {
            auto* preview = static_cast<PdfBytesPreview*>(context);
            preview->stack_->setCurrentWidget(preview->failure_);
        },
        this);
    qCDebug(printingLog).noquote().nospace() << "stage=pdf_preview_callback_complete bytes=" << bytes_.size();
}

bool PdfBytesPreview::isBroken() const { return stack_->currentWidget() == failure_; }

QCoro::Task<PrintOutcome> PdfBytesPreview::print() {
    QPointer<PdfBytesPreview> self(this);
    const QByteArray pdf = bytes_;
    const PrintOutcome outcome = co_await platformRegistrar().printing().printPdf(pdf, documentName_, window());
    if (self && outcome == PrintOutcome::failed)
        AppSnackbars::error(self, trText(u"الطباعة ما نفعتش. جرب تاني."_s,
                                         u"Printing failed. Try again."_s));
    if (self && outcome == PrintOutcome::unavailable)
        AppSnackbars::error(self, trText(u"الطباعة مش متاحة على الجهاز ده."_s,
                                         u"Printing is not available on this device."_s));
    co_return outcome;
}

}  // namespace tarvo
