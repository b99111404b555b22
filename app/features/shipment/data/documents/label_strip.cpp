/*
 * Builds a framed label strip that can share a sheet with others. labelStrip stacks a header, a
 * body, an optional amount box and a row for signatures, and its compact flag selects smaller
 * measures and a different arrangement of the body. The body joins the codes and the shipment
 * details, each built by its own helper from the same AwbPageInput. Only the body stretches and
 * shrinks; the other parts keep their size.
 */
#include "features/shipment/data/documents/label_strip.h"

#include "core/localization/app_currency_registry.h"
#include "core/printing/barcodes/barcode_blocks.h"
#include "core/printing/documents/document_text.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_lines.h"
#include "core/printing/layout/pdf_painted.h"
#include "core/printing/layout/pdf_scaling.h"

namespace tarvo {

using namespace pdf;

namespace {

constexpr qreal stripRadius = 6;
constexpr qreal stripLogo = 30;
constexpr qreal stripPairGap = 8;

// The caption sits in a fixed column of 52, so values start at the same place from line to line.
// The value takes the remaining width and is held to one line unless the caller allows more.
BlockPtr stripLine(const DocumentText& text, const QString& label, const QString& value, int maxLines = 1) {
    return box(row({box(text(label, 8, false, TextAlign::start, AppPalette::grey700), {.width = 52}),
                    Flexed(text(value, 9, true, TextAlign::start, AppPalette::black, maxLines), 1)}),
               {.padding = QMarginsF(0, 1, 0, 1)});
}

// Two lines side by side in equal halves, or the one that exists across the whole width.
BlockPtr stripPair(BlockPtr first, BlockPtr second) {
    // With both null the result is null, which stripDetails takes as a sign to add no line. With
    // the phone hidden and the city shown, the city gets the full width.
    if (!first || !second) return first ? first : second;
    return row({Flexed(first, 1), Flexed(second, 1)}, {.gap = stripPairGap});
}

// The compact form saves height by dropping the subtitle and setting the name in 11 instead of 13.
// The copy line comes from the caller; without one, its frame is left out as well.
BlockPtr stripHeader(const AwbPageInput& input, const std::optional<QString>& copyLine, bool compact) {
    const DocumentText& text = input.text;
    std::vector<Flexed> parts;
    if (input.logo && !input.logo->isNull()) {
        parts.emplace_back(image(*input.logo, {stripLogo, stripLogo}));
        parts.emplace_back(space(6, 0));
    }
    // Held to one line, so a long company name cannot make the header taller at the body's
    // expense.
    std::vector<Flexed> names{
        text(input.companyName(), compact ? 11 : 13, true, TextAlign::start, AppPalette::black, 1)};
    if (!compact)
        names.emplace_back(
            text(documentText(u"بوليصة شحن", u"Air Waybill"), 8, false, TextAlign::start, AppPalette::grey700));
    parts.emplace_back(column(std::move(names)), 1);
    if (copyLine)
        parts.emplace_back(box(text(*copyLine, 11, true), {.padding = QMarginsF(10, 4, 10, 4),
                                                           .borderWidth = 1.2,
                                                           .borderColor = AppPalette::black,
                                                           .radius = stripRadius}));
    return row(std::move(parts), {.cross = CrossAlign::center});
}

// The tracking number is printed under the codes regardless of the barcode and QR switches.
BlockPtr stripCodes(const AwbPageInput& input, bool compact) {
    const DocumentText& text = input.text;
    const QString& tracking = input.shipment.trackingNumber;
    // Serves as both the height of the bars and the side of the QR code, so the two match when
    // they stand side by side.
    const qreal codeHeight = compact ? 34 : 40;
    std::vector<Flexed> codes;
    if (input.shows(&AwbConfig::showBarcode))
        if (BlockPtr bars = code128Block(tracking, {150, codeHeight})) codes.emplace_back(bars);
    if (input.shows(&AwbConfig::showQr)) {
        if (!codes.empty()) codes.emplace_back(space(6, 0));
        codes.emplace_back(qrBlock(tracking, codeHeight));
    }
    std::vector<Flexed> group{row(std::move(codes), {.main = MainAlign::center, .cross = CrossAlign::center}),
                              space(0, 3), text(tracking, 12, true, TextAlign::center)};
    // Unlike on the classic label, the reference is only text here, so its characters do not
    // matter; one made of blanks counts as absent.
    const QString reference = input.shipment.externalReference.value_or(QString()).trimmed();
    if (!reference.isEmpty())
        group.emplace_back(text(documentText(u"رقم المرجع", u"Reference") + u": "_s + reference, 8, false,
                                TextAlign::center, AppPalette::black, 1));
    return column(std::move(group));
}

// Fields that are switched off become null blocks, and stripPair closes the holes they leave. Name
// and address have lines of their own, the address with room for two lines of text.
BlockPtr stripDetails(const AwbPageInput& input) {
    const DocumentText& text = input.text;
    const Shipment& shipment = input.shipment;
    std::vector<Flexed> lines{stripLine(text, documentText(u"المستلم", u"Consignee"), shipment.customerName)};
    const BlockPtr phone = input.shows(&AwbConfig::showReceiverPhone)
                               ? stripLine(text, documentText(u"الموبايل", u"Phone"), shipment.customerPhone)
                               : nullptr;
    const QString cityLabel =
        AppCurrencyRegistry::isEgypt() ? documentText(u"المحافظة", u"Governorate") : documentText(u"المدينة", u"City");
    const BlockPtr city =
        input.shows(&AwbConfig::showReceiverCity) ? stripLine(text, cityLabel, shipment.customerCity) : nullptr;
    if (BlockPtr both = stripPair(phone, city)) lines.emplace_back(both);
    if (input.shows(&AwbConfig::showReceiverAddress))
        lines.emplace_back(stripLine(text, documentText(u"العنوان", u"Address"), shipment.customerAddress, 2));
    // Both switches must be on: hiding the sender details also hides the merchant, even if the
    // merchant code itself is enabled.
    const bool merchantShown = input.shows(&AwbConfig::showSenderDetails) && input.shows(&AwbConfig::showMerchantCode);
    const BlockPtr merchant =
        merchantShown ? stripLine(text, documentText(u"التاجر", u"Merchant"), shipment.merchantDisplayName()) : nullptr;
    // No switch governs this line. It appears only when opening is allowed; a shipment that
    // forbids it prints nothing about it.
    const BlockPtr opening = shipment.openPackageAllowed ? stripLine(text, documentText(u"الفتح", u"Opening"),
                                                                     documentText(u"مسموح بالفتح", u"Allowed"))
                                                         : nullptr;
    if (BlockPtr both = stripPair(merchant, opening)) lines.emplace_back(both);
    // An empty parcel text drops the line along with its caption.
    if (const QString parcel = parcelText(shipment); !parcel.isEmpty())
        lines.emplace_back(stripLine(text, documentText(u"الطرد", u"Parcel"), parcel));
    return column(std::move(lines));
}

// Three equal places for two signatures and a date. The space above each rule is the room for
// writing, 6 when compact and 10 otherwise.
BlockPtr stripSignatures(const DocumentText& text, bool compact) {
    std::vector<Flexed> places;
    for (const QString& caption :
         {documentText(u"توقيع المستلم", u"Consignee Signature"), documentText(u"توقيع المندوب", u"Courier Signature"),
          documentText(u"التاريخ", u"Date")}) {
        const BlockPtr place =
            column({space(0, compact ? 6 : 10), horizontalLine(4, {.thickness = 1, .color = AppPalette::grey600}),
                    text(caption, 7, false, TextAlign::center)});
        places.emplace_back(box(place, {.padding = QMarginsF(4, 0, 4, 0)}), 1);
    }
    return row(std::move(places));
}

}  // namespace

BlockPtr labelStrip(const AwbPageInput& input, const std::optional<QString>& copyLine, bool compact) {
    const DocumentText& text = input.text;
    const qreal gap = compact ? 4 : 6;
    // Compact strips put the codes above the details. Otherwise the two stand side by side and
    // share the width 3 to 2 after the gap of 10: of 210, the details get 120 and the codes 80.
    const BlockPtr body =
        compact ? column({stripCodes(input, true), space(0, 2), stripDetails(input)})
                : row({Flexed(stripDetails(input), 3), space(10, 0), Flexed(stripCodes(input, false), 2)});
    // The body is the only flexible part, so it receives the height left by the fixed parts, and
    // shrinkToFit scales it down when a long address or many lines need more.
    std::vector<Flexed> strip{stripHeader(input, copyLine, compact), space(0, gap), Flexed(shrinkToFit(body), 1)};
    // Kept outside the body so that crowded details cannot shrink the amount.
    if (input.shows(&AwbConfig::showCodAmount)) {
        const qreal vertical = compact ? 2 : 4;
        strip.emplace_back(space(0, gap));
        strip.emplace_back(
            box(row({text(documentText(u"المطلوب تحصيله من العميل", u"Amount to collect"), compact ? 9 : 10, true),
                     text(printedMoney(input.shipment.amountToCollect), compact ? 13 : 15, true)},
                    {.main = MainAlign::spaceBetween, .cross = CrossAlign::center}),
                {.padding = QMarginsF(10, vertical, 10, vertical),
                 .borderWidth = 1,
                 .borderColor = AppPalette::black,
                 .radius = 5,
                 .fill = AppPalette::grey200}));
    }
    strip.emplace_back(space(0, gap));
    strip.emplace_back(stripSignatures(text, compact));
    return box(column(std::move(strip)), {.padding = QMarginsF(8, 8, 8, 8),
                                          .borderWidth = 1,
                                          .borderColor = AppPalette::grey500,
                                          .radius = stripRadius});
}

}  // namespace tarvo
