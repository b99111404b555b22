/*
 * Builds three A4 documents from JSON records: a return waybill, a merchant ledger statement and a
 * courier cash receipt. Each builder wraps the fonts in a DocumentText, reads its fields into
 * strings with fallbacks for gaps, composes blocks with the header, table, grid and label helpers
 * it needs, and returns a PdfDocument by value. The two single-sheet documents go through addPage,
 * with a flexible space pushing the signatures down; the statement goes through addFlow, since its
 * table may run over several pages.
 */
#include "core/printing/documents/record_documents.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_locale_registry.h"
#include "core/models/awb_config.h"
#include "core/printing/barcodes/barcode_blocks.h"
#include "core/printing/documents/document_text.h"
#include "core/printing/documents/info_grid.h"
#include "core/printing/documents/label_blocks.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_painted.h"
#include "core/printing/layout/pdf_table.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

using namespace pdf;

namespace {

constexpr QSizeF recordA4{595.28, 841.89};
// Taken off both sides, it leaves 595.28 - 2 x 56.69 = 481.9 points across for the blocks.
constexpr qreal recordMargin = 56.69;  // 2 cm

// Both texts must end in a zero character, as fromUtf16 is given no length; the literals passed
// here do.
QString recordTr(const char16_t* ar, const char16_t* en) {
    return AppLocaleRegistry::tr(QString::fromUtf16(ar), QString::fromUtf16(en));
}

// A nested object, or an empty one for anything else.
Json recordNested(const Json& record, const char* key) {
    // Returning an empty object lets the builders read the fields of an absent party without a
    // check; each field then falls back to its missing text.
    const Json* value = objectField(record, key);
    return value ? *value : Json::object();
}

QString recordAmount(const Json& record, const char* key) {
    return recordText(record, key, u"0"_s) + u" "_s + AppCurrency::label();
}

BlockPtr documentHeader(const DocumentText& text, const std::optional<AwbConfig>& config, const QImage& logo,
                        const QString& endTitle, const QString& subtitle, const QString& endValue) {
    // No configuration and a configuration without a name both end in an empty name, which the
    // general title below replaces.
    const QString name = config ? config->companyName.value_or(QString()) : QString();
    std::vector<Flexed> start;
    if (!logo.isNull()) {
        start.emplace_back(image(logo, {54, 54}));
        start.emplace_back(space(0, 4));
    }
    start.emplace_back(text(name.isEmpty() ? recordTr(u"شركة الشحن", u"Shipping Company") : name, 20, true));
    start.emplace_back(text(subtitle, 12));
    // Flex 1 gives the start column the width that the end column leaves, so the title and value
    // sit at the far edge.
    return box(
        row({Flexed(column(std::move(start), {.cross = CrossAlign::start}), 1),
             column({text(endTitle, 12, true, TextAlign::end), text(endValue, 12, false, TextAlign::end)},
                    {.cross = CrossAlign::end})},
            {.cross = CrossAlign::center}),
        {.padding = QMarginsF(12, 12, 12, 12), .borderWidth = 1, .borderColor = AppPalette::grey400, .radius = 8});
}

// code128Block gives null for a number it cannot encode; the zero-size block then takes the
// barcode's place, and the number still prints in the header.
BlockPtr centred(BlockPtr child) { return child ? row({child}, {.main = MainAlign::center}) : space(0, 0); }

}  // namespace

QString recordText(const Json& object, const char* key, const QString& missing) {
    if (!object.is_object()) return missing;
    return anyTextField(presentField(object, key)).value_or(missing);
}

PdfDocument createReturnLabelDocument(const Json& record, const std::optional<AwbConfig>& config, const QImage& logo,
                                      const PdfFonts& fonts) {
    const DocumentText text{fonts};
    const Json shipment = recordNested(record, "shipment");
    const Json merchant = recordNested(record, "merchant");
    const Json courier = recordNested(record, "courier");
    const QString returnAwb = recordText(record, "return_awb");
    // The store name wins when present; otherwise the full name is read, and a merchant with
    // neither prints as a dash.
    const QString merchantName =
        presentField(merchant, "store_name") ? recordText(merchant, "store_name") : recordText(merchant, "full_name");
    const LabelSizes& sizes = LabelSizes::normal();
    // The barcode block is 68 + 14 = 82 points high including its caption; code128Block measures
    // the caption and leaves the rest to the bars. The flexible space takes the height left over,
    // so the signatures sit at the foot of the page.
    BlockPtr page = column(
        {documentHeader(text, config, logo, u"RETURN AWB"_s, recordTr(u"بوليصة مرتجع", u"Return Waybill"), returnAwb),
         space(0, 18), centred(code128Block(returnAwb, {260, 68 + 14}, text.style(11))), space(0, 10),
         infoGrid({infoCell(text, u"Return AWB"_s, returnAwb),
                   infoCell(text, u"Original AWB"_s, recordText(shipment, "tracking_number")),
                   infoCell(text, recordTr(u"العميل", u"Consignee"), recordText(shipment, "customer_name")),
                   infoCell(text, recordTr(u"الموبايل", u"Phone"), recordText(shipment, "customer_phone")),
                   infoCell(text, recordTr(u"التاجر", u"Merchant"), merchantName),
                   infoCell(text, recordTr(u"المندوب", u"Courier"), recordText(courier, "full_name"))}),
         space(0, 14),
         labelSection(
             text, recordTr(u"تفاصيل المرتجع", u"Return Details"),
             {labelLine(text, recordTr(u"العنوان", u"Address"), recordText(shipment, "customer_address"), sizes),
              labelLine(text, recordTr(u"السبب", u"Reason"), recordText(record, "return_reason"), sizes),
              labelLine(text, recordTr(u"حالة المنتج", u"Item Condition"), recordText(record, "item_condition"), sizes),
              labelLine(text, recordTr(u"الفحص", u"Inspection"), recordText(record, "inspection_status"), sizes),
              labelLine(text, recordTr(u"خصم المرتجع", u"Return Shipping Fee"),
                        recordAmount(record, "return_shipping_fee"), sizes)},
             sizes),
         flexibleSpace(),
         signatureRow(
             text, {recordTr(u"توقيع المخزن", u"Warehouse Signature"), recordTr(u"توقيع التاجر", u"Merchant Signature"),
                    recordTr(u"توقيع المندوب", u"Courier Signature")})});
    PdfDocument document;
    // The direction puts the start side on the right: logo and company name print there, the
    // return number on the left.
    document.addPage({recordA4, recordMargin}, page, {Qt::RightToLeft});
    return document;
}

PdfDocument createMerchantStatementDocument(const QList<Json>& entries, const std::optional<AwbConfig>& config,
                                            const QImage& logo, const PdfFonts& fonts) {
    const DocumentText text{fonts};
    std::vector<QStringList> rows;
    for (const Json& entry : entries) {
        const QString date = recordText(entry, "entry_date");
        // Cells follow the order of the six headings below and of the six equal column widths
        // given to table, so a new column needs a change in all three places. The date keeps only
        // what precedes the first T; a value without one, such as the dash, stays whole. Debit and
        // credit fall back to 0 and carry no currency.
        rows.push_back({date.section(u'T', 0, 0), recordText(entry, "account_type"), recordText(entry, "entry_type"),
                        recordText(entry, "debit", u"0"_s), recordText(entry, "credit", u"0"_s),
                        recordText(entry, "reference_type")});
    }
    const QStringList heading{recordTr(u"التاريخ", u"Date"), recordTr(u"الحساب", u"Account"),
                              recordTr(u"النوع", u"Type"),   recordTr(u"مدين", u"Debit"),
                              recordTr(u"دائن", u"Credit"),  recordTr(u"مرجع", u"Reference")};
    const TableStyle style{.header = text.style(9.6, true, TextAlign::center),
                           .body = text.style(9.6),
                           .lineWidth = 1,
                           .lineColor = AppPalette::black,
                           .cellPadding = QMarginsF(5, 5, 5, 5)};
    PdfDocument document;
    // The blocks go in as a list, not as one column, so that the table can break between pages.
    // The header counts the entries; an empty list gives 0 and no rows.
    document.addFlow({recordA4, recordMargin},
                     {documentHeader(text, config, logo, u"القيود المحاسبية"_s, u"كشف دفتر الأستاذ"_s,
                                     recordTr(u"عدد الحركات: ", u"Transactions: ") + QString::number(entries.size())),
                      space(0, 14), table({1, 1, 1, 1, 1, 1}, heading, std::move(rows), style)},
                     {Qt::LeftToRight});
    return document;
}

PdfDocument createCourierCashReceiptDocument(const Json& record, const std::optional<AwbConfig>& config,
                                             const QImage& logo, const PdfFonts& fonts) {
    const DocumentText text{fonts};
    const Json courier = recordNested(record, "courier");
    const QString number = recordText(record, "receipt_number");
    // Made once, so the header and the amount panel show the same text.
    const QString amount = recordAmount(record, "amount");
    // Laid out like the return label with a smaller barcode, 220 by 52 + 14 = 66 points. Here the
    // receipt number is the header's title and the amount its value, where the return label has a
    // fixed title over its number.
    BlockPtr page = column(
        {documentHeader(text, config, logo, number, recordTr(u"إيصال عهدة مندوب", u"Courier Cash Receipt"), amount),
         space(0, 16), centred(code128Block(number, {220, 52 + 14}, text.style(11))), space(0, 16),
         infoGrid({infoCell(text, recordTr(u"المندوب", u"Courier"), recordText(courier, "full_name")),
                   infoCell(text, recordTr(u"الموبايل", u"Phone"), recordText(courier, "phone")),
                   infoCell(text, recordTr(u"المبلغ", u"Amount"), amount),
                   infoCell(text, recordTr(u"تاريخ الإصدار", u"Issued At"), recordText(record, "issued_at"))}),
         space(0, 20),
         labelSection(
             text, recordTr(u"ملاحظات", u"Notes"),
             {labelLine(text, recordTr(u"البيان", u"Description"), recordText(record, "notes"), LabelSizes::normal())},
             LabelSizes::normal()),
         flexibleSpace(),
         signatureRow(
             text, {recordTr(u"توقيع المندوب", u"Courier Signature"), recordTr(u"توقيع الحسابات", u"Finance Signature"),
                    recordTr(u"توقيع المشرف", u"Supervisor Signature")})});
    PdfDocument document;
    document.addPage({recordA4, recordMargin}, page, {Qt::RightToLeft});
    return document;
}

}  // namespace tarvo
