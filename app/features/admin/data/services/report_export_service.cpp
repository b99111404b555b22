/*
 * Runs the report exports, each in the same stages: work out the file name, build the content off
 * the UI thread, encode it and offer the bytes to the save dialog. Excel exports build their
 * workbook first and pass it to saveExcel, which encodes it in a second off-thread step. PDF
 * exports pass a closure to savePdf instead, because the document cannot be built until the fonts
 * are ready. Report data arrives by value and is moved into the closures, so anything else needed
 * from it has to be read before the move.
 */
#include "features/admin/data/services/report_export_service.h"

#include "core/models/shipment_status.h"
#include "core/printing/print_fonts.h"
#include "core/spreadsheets/excel_export.h"
#include "features/admin/data/models/admin_daily_report.h"
#include "features/admin/data/services/accounting_report_export.h"
#include "features/admin/data/services/daily_report_export.h"
#include "features/admin/data/services/executive_kpi_export.h"
#include "features/admin/data/services/hr_report_export.h"
#include "features/admin/data/services/inventory_report_export.h"
#include "features/admin/data/services/merchant_invoice_export.h"
#include "framework/async/run_off_thread.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

namespace {

// The cells must stay in the order of the titles in shipmentsWorkbook, since nothing but position
// ties them together. The status is written as its database value, not as a translated label. A
// shipment never edited by an admin repeats its creation day in the last update column.
QList<CellValue> shipmentExportRow(const Shipment& shipment) {
    return {shipment.trackingNumber,
            shipment.customerName,
            shipment.customerPhone,
            shipment.customerAddress,
            shipment.customerCity,
            shipmentStatusDbValue(shipment.status),
            shipment.amountToCollect,
            shipment.shippingCost,
            shipment.weight,
            shipment.serviceType.value_or(QString()),
            shipment.courierDisplayName(),
            exportDay(shipment.createdAt),
            exportDay(shipment.lastAdminEditedAt.value_or(shipment.createdAt)),
            shipment.adminNotes.value_or(QString())};
}

}  // namespace

// An empty list still gives the title row. A new column needs a title here and a cell at the same
// position in shipmentExportRow.
Workbook shipmentsWorkbook(const QList<Shipment>& shipments) {
    Workbook workbook;
    Sheet& sheet = workbook.sheet(u"shipments"_s);
    // The titles stay Arabic in either interface language.
    sheet.appendRow({u"رقم البوليصة"_s, u"اسم العميل"_s, u"هاتف العميل"_s, u"العنوان"_s, u"المدينة"_s, u"الحالة"_s,
                     u"مبلغ التحصيل"_s, u"تكلفة الشحن"_s, u"الوزن"_s, u"نوع الخدمة"_s, u"المندوب"_s, u"تاريخ الإنشاء"_s,
                     u"آخر تحديث"_s, u"ملاحظات"_s});
    for (const Shipment& shipment : shipments) sheet.appendRow(shipmentExportRow(shipment));
    return workbook;
}

// An invalid day formats as an empty text, which would leave "tarvo-shipments-.xlsx".
QString shipmentsExportFileName(const QDate& day) {
    return u"tarvo-shipments-"_s + day.toString(u"yyyy-MM-dd"_s) + u".xlsx"_s;
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportShipmentsExcel(QList<Shipment> shipments, QWidget* parent) {
    // Today's date is read before the first suspension, so an export that runs past midnight keeps
    // the day it was started on.
    const QString fileName = shipmentsExportFileName(QDate::currentDate());
    // A long list is laid out off the UI thread too, and the workbook opens on its data, not "Sheet1".
    Workbook workbook = co_await runOffThread([shipments = std::move(shipments)] { return shipmentsWorkbook(shipments); });
    co_return co_await saveExcel(std::move(workbook), u"shipments"_s, fileName, parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportAccountingReportsExcel(Json report, AccountingReportRange range,
                                                                               QWidget* parent) {
    const QString fileName = accountingReportsFileName(range, u"xlsx"_s);
    // The closure owns the report, so the worker reads no data that belongs to the caller. The
    // range is copied rather than moved.
    Workbook workbook = co_await runOffThread(
        [report = std::move(report), range] { return accountingReportsWorkbook(report, range); });
    co_return co_await saveExcel(std::move(workbook), u"summary"_s, fileName, parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportAccountingReportsPdf(Json report, AccountingReportRange range,
                                                                             QWidget* parent) {
    // Nothing is built here. savePdf runs the closure on the worker once it has the fonts. It is
    // stored in a std::function, so everything captured must be copyable.
    auto build = [report = std::move(report), range](const pdf::PdfFonts& fonts) {
        return createAccountingReportsDocument(report, range, fonts);
    };
    // The name can still be made at this point because it depends on the range alone, which the
    // closure copied.
    co_return co_await savePdf(std::move(build), accountingReportsFileName(range, u"pdf"_s), parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportDailyReportExcel(AdminDailyReport report, QWidget* parent) {
    // The name is derived from the report itself, so it has to be made before the report is moved
    // into the closure on the next line.
    const QString fileName = dailyReportFileName(report, u"xlsx"_s);
    Workbook workbook = co_await runOffThread([report = std::move(report)] { return dailyReportWorkbook(report); });
    co_return co_await saveExcel(std::move(workbook), u"summary"_s, fileName, parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportDailyReportPdf(AdminDailyReport report, QWidget* parent) {
    // Read before the move below, as in the Excel export: afterwards the report would be in a
    // moved-from state.
    const QString fileName = dailyReportFileName(report, u"pdf"_s);
    auto build = [report = std::move(report)](const pdf::PdfFonts& fonts) {
        return createDailyReportDocument(report, fonts);
    };
    co_return co_await savePdf(std::move(build), fileName, parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportExecutiveKpisExcel(Json kpis, ExecutiveKpiRange range,
                                                                           QWidget* parent) {
    Workbook workbook =
        co_await runOffThread([kpis = std::move(kpis), range] { return executiveKpisWorkbook(kpis, range); });
    // The file name needs only the range, so it can be made after the KPIs have been moved away.
    co_return co_await saveExcel(std::move(workbook), u"summary"_s, executiveKpisFileName(range, u"xlsx"_s), parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportExecutiveKpisPdf(Json kpis, ExecutiveKpiRange range,
                                                                         QWidget* parent) {
    auto build = [kpis = std::move(kpis), range](const pdf::PdfFonts& fonts) {
        return createExecutiveKpisDocument(kpis, range, fonts);
    };
    co_return co_await savePdf(std::move(build), executiveKpisFileName(range, u"pdf"_s), parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportInventoryReportExcel(Json report, QWidget* parent) {
    // The report carries no day into the name; the current date at the start of the export is
    // used.
    const QString fileName = inventoryReportFileName(QDate::currentDate(), u"xlsx"_s);
    Workbook workbook = co_await runOffThread([report = std::move(report)] { return inventoryReportWorkbook(report); });
    // The inventory and HR workbooks both open on the sheet named by this shared constant.
    co_return co_await saveExcel(std::move(workbook), staffAndStockFirstSheet, fileName, parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportInventoryReportPdf(Json report, QWidget* parent) {
    // One reading of the date serves both the document and the file name, so the two agree even
    // when midnight passes during the export.
    const QDate day = QDate::currentDate();
    auto build = [report = std::move(report), day](const pdf::PdfFonts& fonts) {
        return createInventoryReportDocument(report, day, fonts);
    };
    co_return co_await savePdf(std::move(build), inventoryReportFileName(day, u"pdf"_s), parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportHrReportExcel(Json report, QDate month, QWidget* parent) {
    // The builder is not given the month; in the Excel export it appears only in the file name.
    Workbook workbook = co_await runOffThread([report = std::move(report)] { return hrReportWorkbook(report); });
    co_return co_await saveExcel(std::move(workbook), staffAndStockFirstSheet, hrReportFileName(month, u"xlsx"_s),
                                 parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportHrReportPdf(Json report, QDate month, QWidget* parent) {
    // Unlike the workbook, the document receives the month as well as the report.
    auto build = [report = std::move(report), month](const pdf::PdfFonts& fonts) {
        return createHrReportDocument(report, month, fonts);
    };
    co_return co_await savePdf(std::move(build), hrReportFileName(month, u"pdf"_s), parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportMerchantInvoiceExcel(Json invoice, QList<Json> items,
                                                                             QWidget* parent) {
    // The invoice number is part of the name, so it must be read before the invoice is moved into
    // the closure.
    const QString fileName = merchantInvoiceFileName(invoice, u"xlsx"_s);
    // Both the invoice and its items move to the worker, which avoids copying a long item list.
    Workbook workbook = co_await runOffThread([invoice = std::move(invoice), items = std::move(items)] {
        return merchantInvoiceWorkbook(invoice, items);
    });
    co_return co_await saveExcel(std::move(workbook), u"summary"_s, fileName, parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportMerchantInvoicePdf(Json invoice, QList<Json> items,
                                                                           QWidget* parent) {
    // Must come before the closure takes the invoice, or the number would be read from a
    // moved-from object.
    const QString fileName = merchantInvoiceFileName(invoice, u"pdf"_s);
    auto build = [invoice = std::move(invoice), items = std::move(items)](const pdf::PdfFonts& fonts) {
        return createMerchantInvoiceDocument(invoice, items, fonts);
    };
    co_return co_await savePdf(std::move(build), fileName, parent);
}

// The build closure and its result stay on the worker; only the encoded bytes come back for the
// dialog. An exception from building or saving ends the export before the dialog is reached.
QCoro::Task<FileSaveOutcome> ReportExportService::savePdf(
    std::function<pdf::PdfDocument(const pdf::PdfFonts&)> build, QString fileName, QWidget* parent) {
    const pdf::PdfFonts fonts = printFonts(u"Cairo"_s);  // registered here, on the UI thread
    // Drops the four characters of ".pdf" to get the document title:
    // "tarvo-merchant-invoice-57.pdf" gives "tarvo-merchant-invoice-57". The file name must
    // therefore end in a three-letter extension.
    const QString title = fileName.chopped(4);
    const QByteArray bytes =
        co_await runOffThread([build = std::move(build), fonts, title] { return build(fonts).save(title); });
    co_return co_await downloadFile(bytes, fileName, parent);
}

// The firstSheet text has to match a sheet name used by the builder, such as "summary" in
// merchantInvoiceWorkbook or "shipments" in shipmentsWorkbook. Renaming a sheet there means
// changing the export that names it.
QCoro::Task<FileSaveOutcome> ReportExportService::saveExcel(Workbook workbook, QString firstSheet, QString fileName,
                                                            QWidget* parent) {
    // Set before the workbook moves into the closure below, where it is read-only.
    workbook.setDefaultSheet(firstSheet);
    auto encode = [workbook = std::move(workbook)] { return encodeExcelExport(workbook); };
    const QByteArray bytes = co_await runOffThread(std::move(encode));
    co_return co_await downloadFile(bytes, fileName, parent);
}

}  // namespace tarvo
