#pragma once

#include "core/services/printer_service/print_preview_meta.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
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

// Opens the preview over the root navigator, or over the caller's window when that is not there.
// With neither, the document goes straight to the system's print dialog. Returns the page opened,
// nothing when it printed directly.
QWidget* showPreview(QWidget* callerContext, const QString& title, const PrintPreviewMeta& meta, PdfProducer buildPdf,
                     std::optional<qreal> maxPageWidth = std::nullopt);
// As showPreview, done when the page has closed or the direct print has ended.
QCoro::Task<> showAndWait(QWidget* callerContext, QString title, PrintPreviewMeta meta, PdfProducer buildPdf);

// A finished document (the sack labels of the line-haul screens by default), laid out once to show
// its real page count.
QCoro::Task<> showDocument(QWidget* context, pdf::PdfDocument document, QString title = u"sack-labels"_s);

}  // namespace PrinterService

}  // namespace tarvo
