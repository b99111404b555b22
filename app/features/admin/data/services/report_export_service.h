#pragma once

#include "core/printing/download_file.h"
#include "core/spreadsheets/workbook.h"
#include "core/utils/json.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

struct Shipment;

// Turns report data into files the user keeps. Holds nothing between exports. Screens reach it through
// reportExportServiceProvider, so their tests can put a fake in its place.
class ReportExportService {
public:
    virtual ~ReportExportService() = default;

    // The shipments workbook saved as "tarvo-shipments-<today>.xlsx". Tells how the save ended; throws
    // what encoding or writing the file throws.
    QCoro::Task<FileSaveOutcome> exportShipmentsExcel(QList<Shipment> shipments, QWidget* parent = nullptr);

    // A merchant invoice (its row and item rows, see merchant_invoice_export.h), built off the UI thread
    // and offered to the save dialog as "invoice-<number>.xlsx" or ".pdf". Tells how the save ended;
    // throws what building or writing the file throws.
    virtual QCoro::Task<FileSaveOutcome> exportMerchantInvoiceExcel(Json invoice, QList<Json> items, QWidget* parent);
    virtual QCoro::Task<FileSaveOutcome> exportMerchantInvoicePdf(Json invoice, QList<Json> items, QWidget* parent);

private:
    // Puts a "summary" sheet first, encodes the workbook (right to left unless the interface is in
    // English, first rows frozen) and saves it under the name.
    QCoro::Task<FileSaveOutcome> saveExcel(Workbook workbook, QString fileName, QWidget* parent);
};

// The writer's empty "Sheet1", then "shipments": the 14 Arabic column titles and one row per shipment,
// in the given order; amounts as numbers, dates as "yyyy-MM-dd" texts, missing texts as empty texts.
Workbook shipmentsWorkbook(const QList<Shipment>& shipments);

// "tarvo-shipments-" and the day, "yyyy-MM-dd", then ".xlsx".
QString shipmentsExportFileName(const QDate& day);

}  // namespace tarvo
