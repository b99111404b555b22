/*
 * Turns one merchant invoice and its items into a workbook or a printable document, reading both
 * from the same backend JSON. The two builders share one list of summary figures and the same
 * rules for the number, merchant name and status, so a change to a shared helper shows up in both
 * outputs. The workbook keeps amounts as numbers, while the document writes them as money text.
 * The file name comes from the same invoice number, reduced to characters that suit a file name.
 */
#include "features/admin/data/services/merchant_invoice_export.h"

#include "core/models/shipment_status_label.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/data/services/report_pdf_frame.h"

#include <QtCore/QRegularExpression>
#include <vector>

namespace tarvo {

namespace {

const Json* invoiceField(const Json& row, const char* key) { return reportField(row, key); }

// A missing key, a null and an empty string all count as absent, which lets the fallback chains
// below move on to their next key. Any other value counts as present, even 0 or false.
bool invoicePresent(const Json& row, const char* key) {
    const Json* value = invoiceField(row, key);
    return value && !value->is_null() && !(value->is_string() && value->get<std::string>().empty());
}

QString invoicePeriod(const Json& invoice, const char* key) { return reportDateText(invoiceField(invoice, key), u"yyyy-MM-dd"_s); }

// The dash covers a missing or null status only. An empty string goes on to the label lookup,
// unlike in invoicePresent.
QString invoiceItemStatus(const Json& item) {
    const Json* value = invoiceField(item, "status_at_invoice");
    if (!value || value->is_null()) return u"-"_s;
    return ShipmentStatusLabel::forAnyValue(reportText(value));
}

// The summary's rows after the number, the merchant and the invoicePeriod: label, key and whether it counts.
struct invoiceInvoiceFigure {
    QString label;
    const char* key;
    // True reads the value with reportInt and prints plain digits; false reads it with reportNum,
    // which the document then writes as money.
    bool count;
};
const std::vector<invoiceInvoiceFigure>& invoiceInvoiceFigures() {
    // Built once, on the first call. Initialisation of a local static is thread-safe, which
    // matters because exports build their files on worker threads.
    static const std::vector<invoiceInvoiceFigure> figures{{u"إجمالي الشحنات"_s, "shipments_count", true},
                                                    {u"تم التسليم"_s, "delivered_count", true},
                                                    {u"مرتجع"_s, "returned_count", true},
                                                    {u"إجمالي COD"_s, "delivered_cod", false},
                                                    {u"مصاريف الشحن"_s, "shipping_fees", false},
                                                    {u"صافي المستحق"_s, "net_payout", false}};
    return figures;
}

}  // namespace

QString merchantInvoiceNumber(const Json& invoice) {
    // The first present key wins: an "invoice_number" of "" with an "id" of 57 gives the text of
    // 57.
    for (const char* key : {"invoice_number", "id"})
        if (invoicePresent(invoice, key)) return reportText(invoiceField(invoice, key));
    return u"invoice"_s;
}

// For example "INV/12 #7" becomes "INV_12_7": the space and "#" form one run and give one
// underscore. A number written wholly in Arabic letters shrinks to "_", and an empty text stays
// empty.
QString invoiceFileToken(const QString& text) {
    static const QRegularExpression unsafe(u"[^A-Za-z0-9_-]+"_s);
    return QString(text).replace(unsafe, u"_"_s);
}

QString merchantInvoiceStatusLabel(const Json& invoice) {
    // The payout is tested first, so a released invoice reads as released even when it has no
    // confirmation time.
    if (invoicePresent(invoice, "payout_released_at")) return u"تم الصرف"_s;
    if (!invoicePresent(invoice, "merchant_confirmed_at")) return u"مستنية تأكيد التاجر"_s;
    return u"مؤكدة وجاهزة للصرف"_s;
}

QString merchantInvoiceMerchantName(const Json& merchant) {
    // Held in a local because the table below stores a pointer to it. A merchant without a profile
    // simply finds no name there.
    const Json profile = reportMap(invoiceField(merchant, "profile"));
    const std::pair<const Json*, const char*> names[] = {
        {&merchant, "store_name"}, {&profile, "store_name"}, {&merchant, "full_name"}, {&merchant, "name"}};
    for (const auto& [row, key] : names)
        if (invoicePresent(*row, key)) return reportText(invoiceField(*row, key));
    return u"تاجر"_s;
}

QString merchantInvoiceFileName(const Json& invoice, const QString& extension) {
    // The extension is passed without its dot and is used as it stands; only the number goes
    // through invoiceFileToken.
    return u"tarvo-merchant-invoice-"_s + invoiceFileToken(merchantInvoiceNumber(invoice)) + u'.' + extension;
}

Workbook merchantInvoiceWorkbook(const Json& invoice, const QList<Json>& items) {
    Workbook workbook;
    // A new workbook already holds one sheet. Renaming it, rather than adding another, leaves no
    // empty sheet in front of the summary.
    workbook.renameSheet(workbook.sheets().front().name(), u"summary"_s);
    Sheet& summary = workbook.sheet(u"summary"_s);
    summary.appendRow({u"رقم التقفيلة"_s, merchantInvoiceNumber(invoice)});
    summary.appendRow({u"التاجر"_s, merchantInvoiceMerchantName(reportMap(invoiceField(invoice, "merchant")))});
    summary.appendRow({u"الفترة من"_s, invoicePeriod(invoice, "period_start")});
    summary.appendRow({u"الفترة إلى"_s, invoicePeriod(invoice, "period_end")});
    // Each branch is wrapped in CellValue because a conditional over a whole number and a double
    // would turn both into a double, and the counts would lose their integer type.
    for (const invoiceInvoiceFigure& figure : invoiceInvoiceFigures())
        summary.appendRow({figure.label, figure.count ? CellValue(reportInt(invoiceField(invoice, figure.key)))
                                                      : CellValue(reportNum(invoiceField(invoice, figure.key)))});
    summary.appendRow({u"الحالة"_s, merchantInvoiceStatusLabel(invoice)});
    Sheet& sheet = workbook.sheet(u"items"_s);
    sheet.appendRow({u"البوليصة"_s, u"الحالة"_s, u"COD"_s, u"مصاريف الشحن"_s, u"الصافي"_s});
    for (const Json& item : items)
        sheet.appendRow({reportText(invoiceField(item, "tracking_number")), invoiceItemStatus(item),
                         reportNum(invoiceField(item, "delivered_cod")), reportNum(invoiceField(item, "shipping_fee")),
                         reportNum(invoiceField(item, "net_payout"))});
    return workbook;
}

pdf::PdfDocument createMerchantInvoiceDocument(const Json& invoice, const QList<Json>& items,
                                               const pdf::PdfFonts& fonts) {
    ReportPdf page(fonts);
    page.title(u"تقفيلة التاجر - "_s + merchantInvoiceNumber(invoice));
    page.line(u"التاجر: "_s + merchantInvoiceMerchantName(reportMap(invoiceField(invoice, "merchant"))));
    page.line(u"الفترة: "_s + invoicePeriod(invoice, "period_start") + u" إلى "_s + invoicePeriod(invoice, "period_end"));
    page.space(14);
    // ReportPdf::table takes the first row as the heading, so the titles must go in before any
    // figure.
    std::vector<QStringList> summary{{u"البند"_s, u"القيمة"_s}};
    for (const invoiceInvoiceFigure& figure : invoiceInvoiceFigures()) {
        const Json* value = invoiceField(invoice, figure.key);
        summary.push_back(
            {figure.label, figure.count ? QString::number(reportInt(value)) : reportPdfMoney(reportNum(value))});
    }
    summary.push_back({u"الحالة"_s, merchantInvoiceStatusLabel(invoice)});
    page.table(std::move(summary));
    page.space();
    page.subtitle(u"بنود التقفيلة"_s);
    std::vector<QStringList> rows{{u"البوليصة"_s, u"الحالة"_s, u"COD"_s, u"الشحن"_s, u"الصافي"_s}};
    // One more than the items, for the heading row. An invoice without items still prints the
    // heading alone.
    rows.reserve(size_t(items.size()) + 1);
    for (const Json& item : items)
        rows.push_back({reportText(invoiceField(item, "tracking_number")), invoiceItemStatus(item),
                        reportPdfMoney(reportNum(invoiceField(item, "delivered_cod"))),
                        reportPdfMoney(reportNum(invoiceField(item, "shipping_fee"))),
                        reportPdfMoney(reportNum(invoiceField(item, "net_payout")))});
    page.table(std::move(rows));
    // Comes last because document() moves the collected elements out of the page.
    return page.document();
}

}  // namespace tarvo
