/*
 * Lays out the return waybill as one column: header, barcode, a grid of parties, the return
 * details and a signature row. Values are looked up in the record or its nested shipment, merchant
 * and courier objects, then turned into blocks that share one DocumentText and one set of label
 * sizes.
 */
#include "features/operations/data/documents/return_label_document.h"

#include "core/printing/barcodes/barcode_blocks.h"
#include "core/printing/documents/document_text.h"
#include "core/printing/documents/info_grid.h"
#include "core/printing/documents/label_blocks.h"
#include "core/printing/documents/record_blocks.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

using namespace pdf;

PdfDocument createReturnLabelDocument(const Json& record, const std::optional<AwbConfig>& config, const QImage& logo,
                                      const PdfFonts& fonts) {
    const DocumentText text{fonts};
    const Json shipment = recordNested(record, "shipment");
    const Json merchant = recordNested(record, "merchant");
    const Json courier = recordNested(record, "courier");
    // Read once and used for the header, the barcode and the first grid cell, so the three cannot
    // differ.
    const QString returnAwb = recordText(record, "return_awb");
    // The store name takes precedence when the field is present; otherwise the merchant's full
    // name is printed.
    const QString merchantName =
        presentField(merchant, "store_name") ? recordText(merchant, "store_name") : recordText(merchant, "full_name");
    const LabelSizes& sizes = LabelSizes::normal();
    // Parties come from the nested objects. In the details only the address is the shipment's;
    // reason, condition, inspection and fee belong to the return record itself. The flexible space
    // before the signatures takes the height left over, which pushes that row to the foot of the
    // page.
    BlockPtr page = column(
        {documentHeader(text, config, logo, u"RETURN AWB"_s, documentText(u"بوليصة مرتجع", u"Return Waybill"), returnAwb),
         space(0, 18), centred(code128Block(returnAwb, {260, 68 + 14}, text.style(11))), space(0, 10),
         infoGrid({infoCell(text, u"Return AWB"_s, returnAwb),
                   infoCell(text, u"Original AWB"_s, recordText(shipment, "tracking_number")),
                   infoCell(text, documentText(u"العميل", u"Consignee"), recordText(shipment, "customer_name")),
                   infoCell(text, documentText(u"الموبايل", u"Phone"), recordText(shipment, "customer_phone")),
                   infoCell(text, documentText(u"التاجر", u"Merchant"), merchantName),
                   infoCell(text, documentText(u"المندوب", u"Courier"), recordText(courier, "full_name"))}),
         space(0, 14),
         labelSection(
             text, documentText(u"تفاصيل المرتجع", u"Return Details"),
             {labelLine(text, documentText(u"العنوان", u"Address"), recordText(shipment, "customer_address"), sizes),
              labelLine(text, documentText(u"السبب", u"Reason"), recordText(record, "return_reason"), sizes),
              labelLine(text, documentText(u"حالة المنتج", u"Item Condition"), recordText(record, "item_condition"), sizes),
              labelLine(text, documentText(u"الفحص", u"Inspection"), recordText(record, "inspection_status"), sizes),
              labelLine(text, documentText(u"خصم المرتجع", u"Return Shipping Fee"),
                        recordAmount(record, "return_shipping_fee"), sizes)},
             sizes),
         flexibleSpace(),
         signatureRow(
             text, {documentText(u"توقيع المخزن", u"Warehouse Signature"), documentText(u"توقيع التاجر", u"Merchant Signature"),
                    documentText(u"توقيع المندوب", u"Courier Signature")})});
    PdfDocument document;
    // The whole column goes into a single addPage() call, with the right-to-left direction set for
    // the page and not block by block.
    document.addPage({recordA4, recordMargin}, page, {Qt::RightToLeft});
    return document;
}

}  // namespace tarvo

