/*
 * Lays out two finance records as A4 documents, a ledger statement and a courier's cash receipt.
 * Both read their fields from JSON as text, put the shared document header on top and add blocks
 * below it, with the logo and fonts supplied by the caller. The statement is added as a flow
 * around one table, the receipt as a single page. Neither does any arithmetic: amounts are printed
 * as the record gives them.
 */
#include "features/money/data/documents/record_documents.h"

#include "core/printing/barcodes/barcode_blocks.h"
#include "core/printing/documents/document_text.h"
#include "core/printing/documents/info_grid.h"
#include "core/printing/documents/label_blocks.h"
#include "core/printing/documents/record_blocks.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_table.h"

namespace tarvo {

using namespace pdf;

// With no entries the document is still made, with the table's heading, no rows and a count of 0.
PdfDocument createMerchantStatementDocument(const QList<Json>& entries, const std::optional<AwbConfig>& config,
                                            const QImage& logo, const PdfFonts& fonts) {
    const DocumentText text{fonts};
    std::vector<QStringList> rows;
    for (const Json& entry : entries) {
        const QString date = recordText(entry, "entry_date");
        // The date keeps only what stands before the "T": "2025-03-01T10:00" becomes "2025-03-01",
        // and a text without a "T" stays whole. The cells must keep the order of the heading
        // below, and a new column has to be added to the row, the heading and the list of column
        // widths.
        rows.push_back({date.section(u'T', 0, 0), recordText(entry, "account_type"), recordText(entry, "entry_type"),
                        recordText(entry, "debit", u"0"_s), recordText(entry, "credit", u"0"_s),
                        recordText(entry, "reference_type")});
    }
    const QStringList heading{documentText(u"التاريخ", u"Date"), documentText(u"الحساب", u"Account"),
                              documentText(u"النوع", u"Type"),   documentText(u"مدين", u"Debit"),
                              documentText(u"دائن", u"Credit"),  documentText(u"مرجع", u"Reference")};
    const TableStyle style{.header = text.style(9.6, true, TextAlign::center),
                           .body = text.style(9.6),
                           .lineWidth = 1,
                           .lineColor = AppPalette::black,
                           .cellPadding = QMarginsF(5, 5, 5, 5)};
    PdfDocument document;
    // The count comes from the entries, not from the rows, which are moved into the table in the
    // same call and must not be used afterwards.
    document.addFlow({recordA4, recordMargin},
                     {documentHeader(text, config, logo, u"القيود المحاسبية"_s, u"كشف دفتر الأستاذ"_s,
                                     documentText(u"عدد الحركات: ", u"Transactions: ") + QString::number(entries.size())),
                      space(0, 14), table({1, 1, 1, 1, 1, 1}, heading, std::move(rows), style)},
                     {Qt::LeftToRight});
    return document;
}

PdfDocument createCourierCashReceiptDocument(const Json& record, const std::optional<AwbConfig>& config,
                                             const QImage& logo, const PdfFonts& fonts) {
    const DocumentText text{fonts};
    // The courier's name and phone sit in a nested object, while the remaining fields are read
    // from the record itself.
    const Json courier = recordNested(record, "courier");
    // The number and the amount are each read once and used twice, the number in the header and
    // the barcode, the amount in the header and the grid, so the copies on the page agree.
    const QString number = recordText(record, "receipt_number");
    const QString amount = recordAmount(record, "amount");
    // The order of this list is the order down the page. The flexible space takes the height left
    // over, which keeps the signatures at the foot however short the notes are.
    BlockPtr page = column(
        {documentHeader(text, config, logo, number, documentText(u"إيصال عهدة مندوب", u"Courier Cash Receipt"), amount),
         space(0, 16), centred(code128Block(number, {220, 52 + 14}, text.style(11))), space(0, 16),
         infoGrid({infoCell(text, documentText(u"المندوب", u"Courier"), recordText(courier, "full_name")),
                   infoCell(text, documentText(u"الموبايل", u"Phone"), recordText(courier, "phone")),
                   infoCell(text, documentText(u"المبلغ", u"Amount"), amount),
                   infoCell(text, documentText(u"تاريخ الإصدار", u"Issued At"), recordText(record, "issued_at"))}),
         space(0, 20),
         labelSection(
             text, documentText(u"ملاحظات", u"Notes"),
             {labelLine(text, documentText(u"البيان", u"Description"), recordText(record, "notes"), LabelSizes::normal())},
             LabelSizes::normal()),
         flexibleSpace(),
         signatureRow(
             text, {documentText(u"توقيع المندوب", u"Courier Signature"), documentText(u"توقيع الحسابات", u"Finance Signature"),
                    documentText(u"توقيع المشرف", u"Supervisor Signature")})});
    PdfDocument document;
    // The receipt is passed as right to left, unlike the statement, which is passed as left to
    // right.
    document.addPage({recordA4, recordMargin}, page, {Qt::RightToLeft});
    return document;
}

}  // namespace tarvo
