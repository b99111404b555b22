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
#include "framework/view/layout_builder.h"

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QtMath>
#include <QtPdf/QPdfDocument>
#include <QtPdf/QPdfPageRenderer>
#include <QtPdfWidgets/QPdfView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>

namespace tarvo {

namespace {

QCoro::Task<> printFromButton(PdfBytesPreview* preview) {
    co_await preview->print();
}

QCoro::Task<> deleteOffThread(QPdfDocument* document) {
    auto remove = [document] {
        delete document;
        return true;
    };
    co_await runOffThread(std::move(remove));
}

// Closing a document of a thousand labels frees every page it read, which held the window up for a tenth
// of a second: the document leaves this thread and is deleted in the pool.
void deleteInPool(QPdfDocument* document) {
    document->setParent(nullptr);
    document->moveToThread(nullptr);
    launch(deleteOffThread(document), "Closing a PDF preview");
}

}  // namespace

PdfBytesPreview::PdfBytesPreview(QByteArray bytes, QString documentName, int key, std::optional<qreal> maxPageWidth,
                                 std::function<void()> onRetry, QWidget* parent)
    : View(parent),
      bytes_(std::move(bytes)),
      documentName_(std::move(documentName)),
      key_(key),
      stack_(new QStackedLayout(this)),
      viewer_(new QWidget(this)),
      pdfView_(withKey(new QPdfView, u"pdfView"_s)),
      printButton_(bindToolTip(withKey(new AppIconButton(AppGlyph::print, QString(), [this] {
                                           launch(printFromButton(this), "Printing a PDF preview");
                                       }),
                                       u"pdfPrintButton"_s),
                               u"طباعة"_s, u"Print"_s)),
      failure_(PdfFailureView::previewFailure(std::move(onRetry), this)) {
    setObjectName(u"pdfBytesPreview"_s);
    pdfView_->setPageMode(QPdfView::PageMode::MultiPage);
    pdfView_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    if (maxPageWidth) {
        const QMargins margins = pdfView_->documentMargins();
        const int chrome = margins.left() + margins.right() + pdfView_->verticalScrollBar()->sizeHint().width() +
                           2 * pdfView_->frameWidth();
        pdfView_->setMaximumWidth(qCeil(*maxPageWidth) + chrome);
    }
    Column{Align{Qt::AlignTrailing, printButton_}, Flex{1, Row{Stretch{}, Flex{1000, pdfView_}, Stretch{}}}}
        .spacing(AppSpace::s4)
        .attachTo(viewer_);
    stack_->addWidget(viewer_);
    stack_->addWidget(failure_);
    // Qt 6.4's view keeps one image per page and asks for a page only while it has none: an image rendered for
    // the size the view had before a resize can land after that resize dropped the images, and is then drawn
    // scaled, blurred, for good. Such an image makes the view lay its pages out again, once per width.
    if (auto* renderer = pdfView_->findChild<QPdfPageRenderer*>()) {
        connect(renderer, &QPdfPageRenderer::pageRendered, this, [this](int, QSize imageSize) {
            const QMargins margins = pdfView_->documentMargins();
            const int width = pdfView_->viewport()->width();
            const int expected = qRound((width - margins.left() - margins.right()) * pdfView_->devicePixelRatioF());
            if (qAbs(imageSize.width() - expected) <= 1 || width == relaidOutForWidth_) return;
            relaidOutForWidth_ = width;
            QMetaObject::invokeMethod(this, [this] {
                const QMargins kept = pdfView_->documentMargins();
                pdfView_->setDocumentMargins(kept + QMargins(0, 0, 0, 1));
                pdfView_->setDocumentMargins(kept);
            }, Qt::QueuedConnection);
        });
    }
    launch(loadDocument(), "Opening a PDF preview");
}

// The viewer lets go of the document first, so its renderer no longer reads it.
PdfBytesPreview::~PdfBytesPreview() {
    if (!document_) return;
    pdfView_->setDocument(nullptr);
    disconnect(document_, nullptr, this, nullptr);
    deleteInPool(document_);
}

// Opening a document of a thousand labels takes a noticeable time: it is read in the pool, from the
// viewer's own copy of the bytes, and handed to this thread once open.
QCoro::Task<> PdfBytesPreview::loadDocument() {
    QPointer<PdfBytesPreview> self(this);
    QThread* here = thread();
    QPdfDocument* opened = co_await runOffThread([bytes = bytes_, here] {
        auto* document = new QPdfDocument;
        auto* buffer = new QBuffer(document);
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        document->load(buffer);
        // The view lays out every page by its size: asked once here, they are ready when it asks.
        for (int page = 0; page < document->pageCount(); ++page) document->pagePointSize(page);
        document->moveToThread(here);
        return document;
    });
    if (!self) {
        deleteInPool(opened);
        co_return;
    }
    opened->setParent(this);
    document_ = opened;
    // The view meets the document only once it is ready: a page the view asks for while the document still
    // loads is never drawn (its renderer keeps that request pending and asks again only for a new size).
    connect(document_, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status status) {
        if (status == QPdfDocument::Status::Ready) pdfView_->setDocument(document_);
        if (status == QPdfDocument::Status::Error) stack_->setCurrentWidget(failure_);
    });
    if (document_->status() == QPdfDocument::Status::Ready) pdfView_->setDocument(document_);
    if (document_->status() == QPdfDocument::Status::Error) stack_->setCurrentWidget(failure_);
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
