#pragma once

#include "core/printing/download_file.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/spreadsheets/workbook.h"
#include "core/utils/json.h"
#include "features/admin/data/models/accounting_reports.h"
#include "features/admin/data/models/admin_daily_report.h"
#include "features/admin/data/models/executive_kpi_range.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

struct Shipment;

// Turns report data into files the user keeps. Holds nothing between exports. Screens reach it through
// reportExportServiceProvider, so their tests can put a fake in its place. Every export tells how its
// save ended (saved, or the dialog cancelled) and throws what building, encoding or writing the file
// throws; it catches nothing.
class ReportExportService {
public:
    virtual ~ReportExportService() = default;

    // The shipments workbook saved as "tarvo-shipments-<today>.xlsx", built off the UI thread.
    QCoro::Task<FileSaveOutcome> exportShipmentsExcel(QList<Shipment> shipments, QWidget* parent = nullptr);

    // The accounting workbook ("tarvo-accounting-reports-<start>-<end>.xlsx", opening on "summary") and
    // document (the same name with ".pdf"), of the report's map as the backend sent it.
    virtual QCoro::Task<FileSaveOutcome> exportAccountingReportsExcel(Json report, AccountingReportRange range,
                                                                      QWidget* parent);
    virtual QCoro::Task<FileSaveOutcome> exportAccountingReportsPdf(Json report, AccountingReportRange range,
                                                                    QWidget* parent);

    // The daily report's workbook ("tarvo-daily-report-<day>.xlsx", opening on "summary") and document
    // (".pdf"), see daily_report_export.h.
    virtual QCoro::Task<FileSaveOutcome> exportDailyReportExcel(AdminDailyReport report, QWidget* parent);
    virtual QCoro::Task<FileSaveOutcome> exportDailyReportPdf(AdminDailyReport report, QWidget* parent);
    // The executive KPIs' workbook ("tarvo-executive-kpis-<start>-<end>.xlsx") and document (".pdf"), of
    // the map as the backend sent it, see executive_kpi_export.h.
    virtual QCoro::Task<FileSaveOutcome> exportExecutiveKpisExcel(Json kpis, ExecutiveKpiRange range,
                                                                  QWidget* parent);
    virtual QCoro::Task<FileSaveOutcome> exportExecutiveKpisPdf(Json kpis, ExecutiveKpiRange range, QWidget* parent);

    // The warehouse report's workbook ("tarvo-inventory-report-<today>.xlsx") and document (".pdf"), and
    // the month's HR report's ("tarvo-hr-report-<first day of the month>"), of the maps as the backend
    // sent them, see inventory_report_export.h and hr_report_export.h. The workbooks open on "ملخص".
    virtual QCoro::Task<FileSaveOutcome> exportInventoryReportExcel(Json report, QWidget* parent);
    virtual QCoro::Task<FileSaveOutcome> exportInventoryReportPdf(Json report, QWidget* parent);
    virtual QCoro::Task<FileSaveOutcome> exportHrReportExcel(Json report, QDate month, QWidget* parent);
    virtual QCoro::Task<FileSaveOutcome> exportHrReportPdf(Json report, QDate month, QWidget* parent);

    // A merchant invoice (its row and item rows, see merchant_invoice_export.h), built off the UI thread
    // and offered to the save dialog as "tarvo-merchant-invoice-<number token>.xlsx" or ".pdf". Tells how the save ended;
    // throws what building or writing the file throws.
    virtual QCoro::Task<FileSaveOutcome> exportMerchantInvoiceExcel(Json invoice, QList<Json> items, QWidget* parent);
    virtual QCoro::Task<FileSaveOutcome> exportMerchantInvoicePdf(Json invoice, QList<Json> items, QWidget* parent);

private:
    // Opens the workbook on `firstSheet` (moved to the front), encodes it off the UI thread (right to left
    // unless the interface is in English, first rows frozen) and saves it under the name.
    QCoro::Task<FileSaveOutcome> saveExcel(Workbook workbook, QString firstSheet, QString fileName, QWidget* parent);
    // Builds the document off the UI thread with the bundled Cairo faces (registered first, here) and
    // offers it to the save dialog under the name.
    QCoro::Task<FileSaveOutcome> savePdf(std::function<pdf::PdfDocument(const pdf::PdfFonts&)> build,
                                         QString fileName, QWidget* parent);
};

// The writer's empty "Sheet1", then "shipments": the 14 Arabic column titles and one row per shipment,
// in the given order; amounts as numbers, dates as "yyyy-MM-dd" texts, missing texts as empty texts.
// Saved, it opens on "shipments", which goes first.
Workbook shipmentsWorkbook(const QList<Shipment>& shipments);

// "tarvo-shipments-" and the day, "yyyy-MM-dd", then ".xlsx".
QString shipmentsExportFileName(const QDate& day);

}  // namespace tarvo
