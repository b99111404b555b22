#pragma once

#include "core/models/awb_config.h"
#include "core/printing/layout/pdf_text.h"
#include "core/services/printer_service/print_preview_meta.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

class QWidget;

namespace tarvo {

namespace pdf {
class PdfDocument;
}

// The one entry for printed documents: lays each out and shows it in the full-screen preview. The
// print operations complete when the preview page closes (or the system's print dialog returns). Each
// feature adds the print operations of its own documents to this namespace, next to those documents
// (the labels in features/shipment, runsheets and return labels in features/operations, statements and
// receipts in features/finance).
namespace PrinterService {

using PdfProducer = std::function<QCoro::Task<QByteArray>()>;

// The producer's bytes made once and handed out again on every later call (each preview generation, the
// print); a call that gave no PDF is tried afresh on the next.
PdfProducer builtOnce(PdfProducer build);

// Opens the preview over the root navigator, or over the caller's window when that is not there.
// With neither, the document goes straight to the system's print dialog. Returns the page opened,
// nothing when it printed directly.
QWidget* showPreview(QWidget* callerContext, const QString& title, const PrintPreviewMeta& meta, PdfProducer buildPdf,
                     std::optional<qreal> maxPageWidth = std::nullopt);
// As showPreview, done when the page has closed or the direct print has ended. A document that failed to
// build (its preview closed on the failure view, or bytes that are not a PDF) ends the task with that failure.
QCoro::Task<> showAndWait(QWidget* callerContext, QString title, PrintPreviewMeta meta, PdfProducer buildPdf);

// A finished document (the sack labels of the line-haul screens by default), laid out once to show
// its real page count.
QCoro::Task<> showDocument(QWidget* context, pdf::PdfDocument document, QString title = u"sack-labels"_s);

// Called off the UI thread: it must reach nothing but what it holds.
using DocumentLayout = std::function<pdf::PdfDocument(const QImage& logo, const pdf::PdfFonts& fonts)>;
// A document laid out with the faces of the family and the company logo the configuration names (none when
// it cannot be loaded in time), then shown as showDocument shows it.
QCoro::Task<> showLaidOutDocument(QWidget* context, std::optional<AwbConfig> config, QString title,
                                  DocumentLayout layout, QString fontFamily = u"Cairo"_s);

}  // namespace PrinterService

}  // namespace tarvo
