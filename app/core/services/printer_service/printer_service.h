#pragma once

#include "core/services/printer_service/print_preview_meta.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

class QWidget;

namespace tarvo {

// Where every printed document goes before the printer: its full-screen preview.
class PrinterService {
public:
    using PdfProducer = std::function<QCoro::Task<QByteArray>()>;

    // Opens the preview over the root navigator, or over the caller's window when that is not there.
    // With neither, the document goes straight to the system's print dialog. Returns the page opened,
    // nothing when it printed directly.
    static QWidget* showPreview(QWidget* callerContext, const QString& title, const PrintPreviewMeta& meta,
                                PdfProducer buildPdf, std::optional<qreal> maxPageWidth = std::nullopt);
};

}  // namespace tarvo
