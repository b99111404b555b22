#include "features/admin/data/services/merchant_invoice_export.h"

#include "core/printing/documents/document_text.h"
#include "core/printing/documents/record_blocks.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_table.h"

#include <utility>
#include <vector>

namespace tarvo {

namespace {

constexpr QSizeF invoiceA4{595.28, 841.89};
constexpr qreal invoiceMargin = 42.52;  // 1.5 cm

// The summary's label and invoice key, in order.
const std::vector<std::pair<QString, const char*>>& invoiceSummaryFields() {
    static const std::vector<std::pair<QString, const char*>> fields{{u"رقم الفاتورة"_s, "invoice_number"},
                                                                     {u"التاجر"_s, "merchant_name"},
                                                                     {u"من"_s, "period_start"},
                                                                     {u"لحد"_s, "period_end"},
                                                                     {u"عدد الشحنات"_s, "shipments_count"},
                                                                     {u"اتسلم"_s, "delivered_count"},
                                                                     {u"مرتجع"_s, "returned_count"},
                                                                     {u"التحصيل"_s, "delivered_cod"},
                                                                     {u"رسوم الشحن"_s, "shipping_fees"},
                                                                     {u"الصافي للتاجر"_s, "net_payout"},
                                                                     {u"الحالة"_s, "payment_state"}};
    return fields;
}

const QStringList& invoiceItemTitles() {
    static const QStringList titles{u"رقم البوليصة"_s, u"العميل"_s,     u"المدينة"_s,      u"الحالة"_s,
                                    u"التحصيل"_s,      u"رسوم الشحن"_s, u"الصافي للتاجر"_s};
    return titles;
}

QStringList invoiceItemTexts(const Json& item) {
    return {recordText(item, "tracking_number"),
            recordText(item, "customer_name"),
            recordText(item, "city"),
            recordText(item, "status_at_invoice"),
            recordText(item, "delivered_cod", u"0"_s),
            recordText(item, "shipping_fee", u"0"_s),
            recordText(item, "net_payout", u"0"_s)};
}

}  // namespace

Workbook merchantInvoiceWorkbook(const Json& invoice, const QList<Json>& items) {
    Workbook workbook;
    workbook.renameSheet(workbook.sheets().front().name(), u"summary"_s);
    Sheet& summary = workbook.sheet(u"summary"_s);
    for (const auto& [label, key] : invoiceSummaryFields()) summary.appendRow({label, recordText(invoice, key)});
    Sheet& sheet = workbook.sheet(u"items"_s);
    QList<CellValue> titles;
    for (const QString& title : invoiceItemTitles()) titles << title;
    sheet.appendRow(titles);
    for (const Json& item : items) {
        QList<CellValue> row;
        for (const QString& text : invoiceItemTexts(item)) row << text;
        sheet.appendRow(row);
    }
    return workbook;
}

pdf::PdfDocument createMerchantInvoiceDocument(const Json& invoice, const QList<Json>& items,
                                               const pdf::PdfFonts& fonts) {
    const DocumentText text{fonts};
    std::vector<pdf::Flexed> blocks;
    blocks.emplace_back(text(documentText(u"فاتورة تاجر", u"Merchant Invoice"), 16, true));
    blocks.emplace_back(pdf::space(0, 10));
    std::vector<QStringList> summaryRows;
    for (const auto& [label, key] : invoiceSummaryFields()) summaryRows.push_back({label, recordText(invoice, key)});
    const pdf::TableStyle style{.header = text.style(9.6, true, pdf::TextAlign::center), .body = text.style(9.6)};
    std::vector<pdf::BlockPtr> flow{pdf::column(std::move(blocks)),
                                    pdf::table({1, 2}, {u"البند"_s, u"القيمة"_s}, std::move(summaryRows), style),
                                    pdf::space(0, 14)};
    std::vector<QStringList> itemRows;
    for (const Json& item : items) itemRows.push_back(invoiceItemTexts(item));
    flow.push_back(pdf::table({2, 2, 1, 1, 1, 1, 1}, invoiceItemTitles(), std::move(itemRows), style));
    pdf::PdfDocument document;
    document.addFlow({invoiceA4, invoiceMargin}, std::move(flow), {Qt::RightToLeft});
    return document;
}

QString merchantInvoiceFileName(const Json& invoice, const QString& extension) {
    const QString number = recordText(invoice, "invoice_number", QString()).trimmed();
    return u"invoice-"_s + (number.isEmpty() ? u"draft"_s : number) + u'.' + extension;
}

}  // namespace tarvo
