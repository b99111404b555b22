#pragma once

#include "core/services/printer_service/print_preview_meta.h"
#include "core/models/awb_config.h"
#include "core/printing/documents/runsheet_document.h"
#include "core/utils/json.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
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
// print operations complete when the preview page closes (or the system's print dialog returns).
class PrinterService {
public:
    using PdfProducer = std::function<QCoro::Task<QByteArray>()>;

    // Opens the preview over the root navigator, or over the caller's window when that is not there.
    // With neither, the document goes straight to the system's print dialog. Returns the page opened,
    // nothing when it printed directly.
    static QWidget* showPreview(QWidget* callerContext, const QString& title, const PrintPreviewMeta& meta,
                                PdfProducer buildPdf, std::optional<qreal> maxPageWidth = std::nullopt);
    // As showPreview, done when the page has closed or the direct print has ended.
    static QCoro::Task<> showAndWait(QWidget* callerContext, QString title, PrintPreviewMeta meta,
                                     PdfProducer buildPdf);

    // The label of one shipment, titled "AWB-" and its number; without details they come from the
    // configuration.
    static QCoro::Task<> printAWB(QWidget* context, Shipment shipment, std::optional<AwbConfig> config = std::nullopt,
                                  std::optional<PrintPreviewMeta> previewMeta = std::nullopt);
    // One document of every shipment's labels, titled "Bulk-AWBs"; an empty list shows nothing.
    static QCoro::Task<> printBulkAWBs(QWidget* context, QList<Shipment> shipments, std::optional<AwbConfig> config,
                                       PrintPreviewMeta previewMeta);
    // A finished document (the sack labels of the line-haul screens by default), laid out once to show
    // its real page count.
    static QCoro::Task<> showDocument(QWidget* context, pdf::PdfDocument document, QString title = u"sack-labels"_s);

    // The courier's runsheet over as many A4 pages as it needs, titled "Runsheet-" and its id; the
    // preview tells its real page count.
    static QCoro::Task<> printRunsheet(QWidget* context, RunsheetPrintJob job);
    // The return waybill of one record of the returns screen, titled "Return-" and its return number.
    static QCoro::Task<> printReturnAWB(QWidget* context, Json record, std::optional<AwbConfig> config);
    // The ledger entries as a statement, titled with its Arabic name.
    static QCoro::Task<> printMerchantStatement(std::optional<AwbConfig> config, QWidget* context, QList<Json> entries);
    // The receipt of a courier's handed-over cash, titled "Courier-Receipt-" and its number.
    static QCoro::Task<> printCourierCashReceipt(QWidget* context, Json record, std::optional<AwbConfig> config);

    // The bytes of the AWB document, after loading the fonts and the logo; traced stage by stage.
    static QCoro::Task<QByteArray> awbDocumentBytes(QList<Shipment> shipments, std::optional<AwbConfig> config);
    // Paper, copies held to 1 to 5 and the pages of one shipment's labels.
    static PrintPreviewMeta metaFromConfig(const std::optional<AwbConfig>& config);
};

}  // namespace tarvo
