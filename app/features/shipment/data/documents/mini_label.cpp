/*
 * Stacks a few blocks of fixed size, centred both ways, and consults only the amount switch, so
 * the barcode is attempted whatever the barcode switch says.
 */
#include "features/shipment/data/documents/mini_label.h"

#include "core/printing/barcodes/barcode_blocks.h"
#include "core/printing/documents/document_text.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_painted.h"

namespace tarvo {

using namespace pdf;

BlockPtr miniLabel(const AwbPageInput& input) {
    const DocumentText& text = input.text;
    const Shipment& shipment = input.shipment;
    std::vector<Flexed> parts;
    if (input.logo && !input.logo->isNull()) {
        parts.emplace_back(image(*input.logo, {22, 22}));
        parts.emplace_back(space(0, 1));
    }
    // If no bars can be made, only they are missing; the number below still identifies the parcel.
    if (BlockPtr bars = code128Block(shipment.trackingNumber, {126, 28}, text.style(6))) parts.emplace_back(bars);
    parts.emplace_back(space(0, 2));
    parts.emplace_back(text(shipment.trackingNumber, 7, true, TextAlign::center));
    // A hidden amount is replaced by words, so the courier can tell it from an amount of zero.
    const QString amount = input.shows(&AwbConfig::showCodAmount) ? printedMoney(shipment.amountToCollect)
                                                                  : documentText(u"التحصيل مخفي"_s, u"COD Hidden"_s);
    parts.emplace_back(text(shipment.customerCity + u" | "_s + amount, 6, false, TextAlign::center));
    return column(std::move(parts), {.main = MainAlign::center, .cross = CrossAlign::center});
}

}  // namespace tarvo
