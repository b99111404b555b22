#include "features/admin/data/services/report_export_service.h"

#include "core/models/shipment_status.h"
#include "core/printing/print_fonts.h"
#include "core/spreadsheets/excel_export.h"
#include "features/admin/data/services/merchant_invoice_export.h"
#include "framework/async/run_off_thread.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

namespace {

QString exportDay(const QDateTime& moment) { return moment.toString(u"yyyy-MM-dd"_s); }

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
    co_return co_await saveExcel(shipmentsWorkbook(shipments), shipmentsExportFileName(QDate::currentDate()), parent);
}

QCoro::Task<FileSaveOutcome> ReportExportService::exportMerchantInvoiceExcel(Json invoice, QList<Json> items,
                                                                             QWidget* parent) {
    co_return co_await saveExcel(merchantInvoiceWorkbook(invoice, items), merchantInvoiceFileName(invoice, u"xlsx"_s),
                                 parent);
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

QCoro::Task<FileSaveOutcome> ReportExportService::saveExcel(Workbook workbook, QString fileName, QWidget* parent) {
    workbook.setDefaultSheet(u"summary"_s);
    auto encode = [workbook = std::move(workbook)] { return encodeExcelExport(workbook); };
    const QByteArray bytes = co_await runOffThread(std::move(encode));
    co_return co_await downloadFile(bytes, fileName, parent);
}

}  // namespace tarvo
