#include "features/admin/data/services/report_export_service.h"

#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status.h"
#include "core/printing/pdf_file_saving.h"
#include "core/printing/print_fonts.h"
#include "core/spreadsheets/excel_export.h"
#include "core/utils/unsupported_operation_error.h"
#include "features/admin/data/models/admin_daily_report.h"
#include "features/admin/data/services/accounting_report_export.h"
#include "features/admin/data/services/merchant_invoice_export.h"
#include "framework/async/run_off_thread.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

namespace {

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

QString shipmentsExportFileName(const QDate& day) {
    return u"tarvo-shipments-"_s + day.toString(u"yyyy-MM-dd"_s) + u".xlsx"_s;
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportShipmentsExcel(QList<Shipment> shipments, QWidget* parent) {
    const QString fileName = shipmentsExportFileName(QDate::currentDate());
    // A long list is laid out off the UI thread too, and the workbook opens on its data, not "Sheet1".
    Workbook workbook = co_await runOffThread([shipments = std::move(shipments)] { return shipmentsWorkbook(shipments); });
    co_return co_await saveExcel(std::move(workbook), u"shipments"_s, fileName, parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportAccountingReportsExcel(Json report, AccountingReportRange range,
                                                                               QWidget* parent) {
    const QString fileName = accountingReportsFileName(range, u"xlsx"_s);
    Workbook workbook = co_await runOffThread(
        [report = std::move(report), range] { return accountingReportsWorkbook(report, range); });
    co_return co_await saveExcel(std::move(workbook), u"summary"_s, fileName, parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportAccountingReportsPdf(Json report, AccountingReportRange range,
                                                                             QWidget* parent) {
    const pdf::PdfFonts fonts = printFonts(u"Cairo"_s);  // registered here, on the UI thread
    const QString name = accountingReportsFileName(range, u"pdf"_s).chopped(4);
    auto build = [report = std::move(report), range, fonts, name] {
        return createAccountingReportsDocument(report, range, fonts).save(name);
    };
    const QByteArray bytes = co_await runOffThread(std::move(build));
    switch (co_await savePdfCopy(parent, bytes, name)) {
    case PdfSaveOutcome::saved:
        co_return FileSaveOutcome::saved;
    case PdfSaveOutcome::cancelled:
        co_return FileSaveOutcome::cancelled;
    case PdfSaveOutcome::failed:
        break;
    }
    throw FileWriteError("The accounting reports PDF could not be written");
}

namespace {

[[noreturn]] void exportNotAvailable() {
    throw UnsupportedOperationError(
        trText(u"التصدير ده مش متاح في النسخة دي"_s, u"This export is not available in this version"_s));
}

}  // namespace

QCoro::Task<FileSaveOutcome> ReportExportService::exportInventoryReportExcel(Json, QWidget*) {
    exportNotAvailable();
    co_return FileSaveOutcome::cancelled;
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportInventoryReportPdf(Json, QWidget*) {
    exportNotAvailable();
    co_return FileSaveOutcome::cancelled;
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportHrReportExcel(Json, QDate, QWidget*) {
    exportNotAvailable();
    co_return FileSaveOutcome::cancelled;
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportHrReportPdf(Json, QDate, QWidget*) {
    exportNotAvailable();
    co_return FileSaveOutcome::cancelled;
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportDailyReportExcel(const AdminDailyReport&, QWidget*) {
    exportNotAvailable();
    co_return FileSaveOutcome::cancelled;
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportDailyReportPdf(const AdminDailyReport&, QWidget*) {
    exportNotAvailable();
    co_return FileSaveOutcome::cancelled;
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportExecutiveKpisExcel(Json, ExecutiveKpiRange, QWidget*) {
    exportNotAvailable();
    co_return FileSaveOutcome::cancelled;
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportExecutiveKpisPdf(Json, ExecutiveKpiRange, QWidget*) {
    exportNotAvailable();
    co_return FileSaveOutcome::cancelled;
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportMerchantInvoiceExcel(Json invoice, QList<Json> items,
                                                                             QWidget* parent) {
    co_return co_await saveExcel(merchantInvoiceWorkbook(invoice, items), u"summary"_s,
                                 merchantInvoiceFileName(invoice, u"xlsx"_s), parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportMerchantInvoicePdf(Json invoice, QList<Json> items,
                                                                           QWidget* parent) {
    const pdf::PdfFonts fonts = printFonts();  // registered here, on the UI thread
    const QString fileName = merchantInvoiceFileName(invoice, u"pdf"_s);
    auto build = [invoice, items, fonts, fileName] {
        return createMerchantInvoiceDocument(invoice, items, fonts).save(fileName);
    };
    const QByteArray bytes = co_await runOffThread(std::move(build));
    co_return co_await downloadFile(bytes, fileName, parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::saveExcel(Workbook workbook, QString firstSheet, QString fileName,
                                                            QWidget* parent) {
    workbook.setDefaultSheet(firstSheet);
    auto encode = [workbook = std::move(workbook)] { return encodeExcelExport(workbook); };
    const QByteArray bytes = co_await runOffThread(std::move(encode));
    co_return co_await downloadFile(bytes, fileName, parent);
}

}  // namespace tarvo
