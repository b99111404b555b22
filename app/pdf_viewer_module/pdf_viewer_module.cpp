#include "pdf_viewer_module/pdf_viewer_module.h"

#include <QtCore/QBuffer>
#include <QtCore/QThread>
#include <QtCore/QtMath>
#include <QtPdf/QPdfDocument>
#include <QtPdf/QPdfPageRenderer>
#include <QtPdfWidgets/QPdfView>
#include <QtWidgets/QScrollBar>
#include <memory>

QWidget* tarvo_pdf_viewer_create(double maxPageWidth) {
    auto* view = new QPdfView;
    view->setPageMode(QPdfView::PageMode::MultiPage);
    view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    if (maxPageWidth > 0) {
        const QMargins margins = view->documentMargins();
        const int chrome = margins.left() + margins.right() + view->verticalScrollBar()->sizeHint().width() +
                           2 * view->frameWidth();
        view->setMaximumWidth(qCeil(maxPageWidth) + chrome);
    }
    // Qt 6.4's view keeps one image per page and asks for a page only while it has none: an image rendered for
    // the size the view had before a resize can land after that resize dropped the images, and is then drawn
    // scaled, blurred, for good. Such an image makes the view lay its pages out again, once per width.
    if (auto* renderer = view->findChild<QPdfPageRenderer*>()) {
        auto relaidOutForWidth = std::make_shared<int>(-1);
        QObject::connect(renderer, &QPdfPageRenderer::pageRendered, view, [view, relaidOutForWidth](int, QSize imageSize) {
            const QMargins margins = view->documentMargins();
            const int width = view->viewport()->width();
            const int expected = qRound((width - margins.left() - margins.right()) * view->devicePixelRatioF());
            if (qAbs(imageSize.width() - expected) <= 1 || width == *relaidOutForWidth) return;
            *relaidOutForWidth = width;
            QMetaObject::invokeMethod(
                view,
                [view] {
                    const QMargins kept = view->documentMargins();
                    view->setDocumentMargins(kept + QMargins(0, 0, 0, 1));
                    view->setDocumentMargins(kept);
                },
                Qt::QueuedConnection);
        });
    }
    return view;
}

QObject* tarvo_pdf_document_read(const QByteArray* bytes, QThread* target) {
    auto* document = new QPdfDocument;
    auto* buffer = new QBuffer(document);
    buffer->setData(*bytes);
    buffer->open(QIODevice::ReadOnly);
    document->load(buffer);
    // The view lays out every page by its size: asked once here, they are ready when it asks.
    for (int page = 0; page < document->pageCount(); ++page) document->pagePointSize(page);
    document->moveToThread(target);
    return document;
}

void tarvo_pdf_viewer_show(QWidget* viewer, QObject* document, TarvoPdfViewerFailed failed, void* context) {
    auto* view = static_cast<QPdfView*>(viewer);
    auto* pdf = static_cast<QPdfDocument*>(document);
    // The view meets the document only once it is ready: a page the view asks for while the document still
    // loads is never drawn (its renderer keeps that request pending and asks again only for a new size).
    const auto follow = [view, pdf, failed, context](QPdfDocument::Status status) {
        if (status == QPdfDocument::Status::Ready) view->setDocument(pdf);
        if (status == QPdfDocument::Status::Error) failed(context);
    };
    QObject::connect(pdf, &QPdfDocument::statusChanged, view, follow);
    follow(pdf->status());
}

void tarvo_pdf_viewer_release(QWidget* viewer, QObject* document) {
    static_cast<QPdfView*>(viewer)->setDocument(nullptr);
    QObject::disconnect(document, nullptr, viewer, nullptr);
}
