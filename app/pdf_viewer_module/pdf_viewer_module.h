#pragma once

// The PDF viewer module's C entry: the app opens the module, and Qt's PDF libraries with it, when the first
// preview is made, so the start-up does not load them.

class QByteArray;
class QObject;
class QThread;
class QWidget;

#if defined(_WIN32)
#define TARVO_PDF_VIEWER_EXPORT __declspec(dllexport)
#else
#define TARVO_PDF_VIEWER_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// Called with the context it was given when the document cannot be read.
using TarvoPdfViewerFailed = void (*)(void* context);

// A viewer of pages one under another, fitted to its width; with a positive `maxPageWidth` it is never
// wider than a page of that width needs. Owned by the caller.
TARVO_PDF_VIEWER_EXPORT QWidget* tarvo_pdf_viewer_create(double maxPageWidth);
// Reads `bytes` into a document on the calling thread, every page measured, and hands the document to
// `target`'s thread. The caller owns it and deletes it after the viewer has let go of it.
TARVO_PDF_VIEWER_EXPORT QObject* tarvo_pdf_document_read(const QByteArray* bytes, QThread* target);
// Shows `document` in `viewer` once it is ready, or tells `failed` when it cannot be read; nothing is told
// after the viewer is gone.
TARVO_PDF_VIEWER_EXPORT void tarvo_pdf_viewer_show(QWidget* viewer, QObject* document, TarvoPdfViewerFailed failed,
                                                   void* context);
// The viewer lets go of its document and stops following it.
TARVO_PDF_VIEWER_EXPORT void tarvo_pdf_viewer_release(QWidget* viewer, QObject* document);
}
