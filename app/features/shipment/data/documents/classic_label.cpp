/*
 * Builds a full-page waybill label as a tree of layout blocks. classicLabel picks one set of sizes
 * from the configuration and hands it to the helpers that need it, so that header, codes and
 * sections agree in scale. The helpers read the shipment and the display switches from the shared
 * AwbPageInput and give back a block or a list of lines, which classicLabel stacks top to bottom
 * in a fixed order. A helper with nothing to print returns null or leaves its line out, and the
 * caller then drops the gap that belonged to it. The finished column is wrapped once, at the very
 * end, to fit the page.
 */
#include "features/shipment/data/documents/classic_label.h"

#include "core/localization/app_currency_registry.h"
#include "core/localization/app_locale_registry.h"
#include "core/models/shipment_status_label.h"
#include "core/printing/barcodes/barcode_blocks.h"
#include "core/printing/documents/document_text.h"
#include "core/printing/documents/label_blocks.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_lines.h"
#include "core/printing/layout/pdf_painted.h"
#include "core/printing/layout/pdf_scaling.h"

#include <QtCore/QRegularExpression>

namespace tarvo {

using namespace pdf;

namespace {

// These measures are the same for every paper; those that change between rolls and larger sheets
// are read from LabelSizes instead.
constexpr qreal classicRadius = 6;
constexpr qreal classicCopyGap = 4;
constexpr qreal classicTrackingGap = 4;
constexpr qreal classicBannerGap = 8;
// Font size of the amount, set against 12 for the caption beside it.
constexpr qreal classicBannerAmount = 22;
constexpr qreal classicAttemptsPadding = 8;
constexpr qreal classicCheckboxGap = 4;
constexpr qreal classicRuleBand = 16;

// Matches the style and the paper by exact, case-sensitive name; without a configuration the label
// is not compact. The answer does more than choose sizes: classicLabel also drops the return
// section because of it.
bool classicCompact(const AwbConfig* config) {
    if (!config) return false;
    // "Thermal_80mm" has to stay in this list although classicLabel gives that paper its own
    // sizes, because only the compact answer keeps the return section off it.
    static const QStringList rolls{u"Label_10x15"_s, u"Thermal_4x6"_s, u"Thermal_80mm"_s};
    return config->layoutStyle == u"compact"_s || rolls.contains(config->paperSize);
}

// Two groups share the row: logo and names at the start, status and copy line at the end. The
// names are flexible within a brand row that is itself flexible, so they take whatever width the
// logo and the pill leave over.
BlockPtr classicHeader(const AwbPageInput& input, const LabelSizes& sizes) {
    const DocumentText& text = input.text;
    // The "merchant" template changes only the subtitle here; any other template, or no
    // configuration, prints as an air waybill.
    const bool merchant = input.config && input.config->templateName == u"merchant"_s;
    std::vector<Flexed> brand;
    // The gap is added together with the logo, so without an image the names begin at the edge.
    if (input.logo && !input.logo->isNull()) {
        brand.emplace_back(image(*input.logo, {sizes.logo, sizes.logo}));
        brand.emplace_back(space(sizes.logoGap, 0));
    }
    const BlockPtr names = column({text(input.companyName(), sizes.companyName, true),
                                   text(merchant ? documentText(u"بوليصة تاجر", u"Merchant Waybill")
                                                 : documentText(u"بوليصة شحن", u"Air Waybill"),
                                        sizes.heading, false, TextAlign::start, AppPalette::grey700)},
                                  {.cross = CrossAlign::start});
    brand.emplace_back(names, 1);
    const BlockPtr pill = box(text(ShipmentStatusLabel::forStatus(input.shipment.status), sizes.pill, true),
                              {.padding = QMarginsF(9, 4, 9, 4),
                               .borderWidth = 1,
                               .borderColor = AppPalette::grey500,
                               .radius = classicRadius});
    std::vector<Flexed> status{pill};
    // A single copy carries no copy line, and the gap above it goes too.
    if (input.copies > 1) {
        status.emplace_back(space(0, classicCopyGap));
        status.emplace_back(text(input.copyLine(), sizes.copyLine));
    }
    return row({Flexed(row(std::move(brand)), 1), column(std::move(status), {.cross = CrossAlign::end})});
}

// Returns null when the reference is unset or holds only blanks; classicCodes relies on that to
// leave out the row and its gap together.
BlockPtr classicReference(const AwbPageInput& input, const LabelSizes& sizes) {
    const QString reference = input.shipment.externalReference.value_or(QString()).trimmed();
    if (reference.isEmpty()) return nullptr;
    // Bars are tried for 1 to 48 printable ASCII characters, space to tilde. "PO 77-A" passes,
    // while an Arabic reference or one of 49 characters is printed as text alone. In this pattern
    // `$` would also accept a final newline, but the trimming above has already removed it.
    static const QRegularExpression plainAscii(u"^[\\x20-\\x7E]{1,48}$"_s);
    std::vector<Flexed> parts;
    if (input.shows(&AwbConfig::showBarcode) && plainAscii.match(reference).hasMatch()) {
        // The block can be null even for text that passed the pattern, so the gap waits for real
        // bars.
        if (BlockPtr bars = code128Block(reference, sizes.referenceBarcode)) {
            parts.emplace_back(bars);
            parts.emplace_back(space(sizes.referenceBarcodeGap, 0));
        }
    }
    // Added whether or not there are bars, so the row always has content; the last argument holds
    // a long reference to two lines.
    parts.emplace_back(input.text(documentText(u"رقم المرجع", u"Reference") + u": "_s + reference, sizes.referenceText,
                                  true, TextAlign::start, AppPalette::black, 2));
    return row(std::move(parts), {.main = MainAlign::center, .cross = CrossAlign::center});
}

// Both codes carry the tracking number, and the number is printed below them even with both
// switches off, so the label can still be read by eye.
BlockPtr classicCodes(const AwbPageInput& input, const LabelSizes& sizes) {
    const QString& tracking = input.shipment.trackingNumber;
    std::vector<Flexed> codes;
    if (input.shows(&AwbConfig::showBarcode))
        if (BlockPtr bars = code128Block(tracking, sizes.barcode)) codes.emplace_back(bars);
    if (input.shows(&AwbConfig::showQr)) {
        // The gap only separates two codes: with the barcode switched off or null, the QR code
        // stands alone and stays centred.
        if (!codes.empty()) codes.emplace_back(space(sizes.codesGap, 0));
        codes.emplace_back(qrBlock(tracking, sizes.qr));
    }
    std::vector<Flexed> block{row(std::move(codes), {.main = MainAlign::center, .cross = CrossAlign::center}),
                              space(0, classicTrackingGap),
                              input.text(tracking, sizes.tracking, true, TextAlign::center)};
    if (BlockPtr reference = classicReference(input, sizes)) {
        block.emplace_back(space(0, sizes.referenceGap));
        block.emplace_back(reference);
    }
    return column(std::move(block));
}

// Takes no LabelSizes, so its text and padding are the same on a roll as on a sheet until the
// whole label is shrunk. Caption and amount are pushed to opposite ends of the frame.
BlockPtr classicCodBanner(const AwbPageInput& input) {
    const DocumentText& text = input.text;
    return box(row({text(documentText(u"المطلوب تحصيله", u"Amount to Collect"), 12, true),
                    text(printedMoney(input.shipment.amountToCollect), classicBannerAmount, true)},
                   {.main = MainAlign::spaceBetween, .cross = CrossAlign::center}),
               {.padding = QMarginsF(12, 8, 12, 8),
                .borderWidth = 1.2,
                .borderColor = AppPalette::black,
                .radius = classicRadius,
                .fill = AppPalette::grey200});
}

// Four empty squares to be ticked by hand, three for delivery attempts and one for a return,
// spread evenly across the frame.
BlockPtr classicAttempts(const AwbPageInput& input, const LabelSizes& sizes) {
    std::vector<Flexed> items;
    for (const QString& caption : {documentText(u"محاولة 1", u"Attempt 1"), documentText(u"محاولة 2", u"Attempt 2"),
                                   documentText(u"محاولة 3", u"Attempt 3"), documentText(u"مرتجع", u"Return")}) {
        // The square has no child, so its size comes entirely from the width and height given
        // here.
        const BlockPtr square = box(
            nullptr,
            {.borderWidth = 1, .borderColor = AppPalette::black, .width = sizes.checkbox, .height = sizes.checkbox});
        items.emplace_back(row({square, space(classicCheckboxGap, 0), input.text(caption, sizes.checkboxText)},
                               {.cross = CrossAlign::center}));
    }
    return box(row(std::move(items), {.main = MainAlign::spaceEvenly}),
               {.padding = QMarginsF(classicAttemptsPadding, classicAttemptsPadding, classicAttemptsPadding,
                                     classicAttemptsPadding),
                .borderWidth = 1,
                .borderColor = AppPalette::grey500,
                .radius = classicRadius});
}

// The name depends on no switch, so the list holds at least one line; phone, city and address each
// follow their own.
std::vector<BlockPtr> classicConsigneeLines(const AwbPageInput& input, const LabelSizes& sizes) {
    const Shipment& shipment = input.shipment;
    const DocumentText& text = input.text;
    std::vector<BlockPtr> lines{labelLine(text, documentText(u"الاسم", u"Name"), shipment.customerName, sizes)};
    if (input.shows(&AwbConfig::showReceiverPhone))
        lines.push_back(labelLine(text, documentText(u"الموبايل", u"Phone"), shipment.customerPhone, sizes));
    if (input.shows(&AwbConfig::showReceiverCity)) {
        // Only the caption depends on the country; the value is customerCity in both cases.
        const QString label = AppCurrencyRegistry::isEgypt()
                                  ? documentText(u"المحافظة / المنطقة", u"Governorate / Region")
                                  : documentText(u"المدينة / المنطقة", u"City / Region");
        lines.push_back(labelLine(text, label, shipment.customerCity, sizes));
    }
    if (input.shows(&AwbConfig::showReceiverAddress))
        lines.push_back(labelLine(text, documentText(u"العنوان", u"Address"), shipment.customerAddress, sizes));
    return lines;
}

// Contents and pieces depend on the shipment's data, the other lines on switches. With those
// switches off and no such data the list comes back empty.
std::vector<BlockPtr> classicPaymentLines(const AwbPageInput& input, const LabelSizes& sizes) {
    const Shipment& shipment = input.shipment;
    const DocumentText& text = input.text;
    std::vector<BlockPtr> lines;
    if (input.shows(&AwbConfig::showCodAmount))
        lines.push_back(labelLine(text, documentText(u"قيمة التحصيل", u"COD Amount"),
                                  printedMoney(shipment.amountToCollect), sizes));
    if (input.shows(&AwbConfig::showShippingCost))
        lines.push_back(
            labelLine(text, documentText(u"تكلفة الشحن", u"Shipping Fee"), printedMoney(shipment.shippingCost), sizes));
    // QString::number ignores the locale, so 2.5 prints as "2.50" with a dot in either language;
    // only the unit is translated.
    if (input.shows(&AwbConfig::showWeight))
        lines.push_back(labelLine(text, documentText(u"الوزن", u"Weight"),
                                  QString::number(shipment.weight, 'f', 2) + u" "_s + documentText(u"كجم", u"kg"),
                                  sizes));
    if (const std::optional<QString> contents = shipment.packageContents())
        lines.push_back(labelLine(text, documentText(u"المحتوى", u"Contents"), *contents, sizes, 2));
    // A single piece goes without saying: an unset count or 1 adds no line, while 3 prints "3".
    if (shipment.originalItemCount && *shipment.originalItemCount > 1)
        lines.push_back(labelLine(text, documentText(u"عدد القطع", u"Pieces"),
                                  QString::number(*shipment.originalItemCount), sizes));
    // An unset and an empty service type both read as "Standard", so the line never shows a
    // caption without a value.
    if (input.shows(&AwbConfig::showServiceType)) {
        const QString service = shipment.serviceType.value_or(QString());
        lines.push_back(labelLine(text, documentText(u"نوع الخدمة", u"Service Type"),
                                  service.isEmpty() ? documentText(u"عادي", u"Standard") : service, sizes));
    }
    // An unset permission is printed as "Not Allowed": the courier sees a refusal unless the
    // shipment expressly allows partial delivery.
    if (input.shows(&AwbConfig::showPartialDelivery))
        lines.push_back(labelLine(text, documentText(u"التسليم الجزئي", u"Partial Delivery"),
                                  shipment.allowPartialDelivery.value_or(false)
                                      ? documentText(u"مسموح", u"Allowed")
                                      : documentText(u"غير مسموح", u"Not Allowed"),
                                  sizes));
    return lines;
}

}  // namespace

BlockPtr classicLabel(const AwbPageInput& input) {
    const bool compact = classicCompact(input.config);
    const bool thermal = input.config && input.config->paperSize == u"Thermal_80mm"_s;
    // The thermal test must come first, because 80 mm paper also counts as compact. "Thermal_80mm"
    // gets the thermal sizes, "Label_10x15" the compact ones, and a paper outside the list the
    // normal ones unless the style is "compact".
    const LabelSizes& sizes = thermal ? LabelSizes::thermal() : compact ? LabelSizes::compact() : LabelSizes::normal();
    const DocumentText& text = input.text;
    const Shipment& shipment = input.shipment;
    std::vector<Flexed> page{classicHeader(input, sizes), space(0, sizes.headerGap), classicCodes(input, sizes),
                             space(0, sizes.barcodeBlockGap)};
    // The same switch also governs the amount line in the payment section, so this style shows the
    // amount twice, and hiding it removes both. A roll can have the banner too, since the paper
    // alone makes it compact.
    if (input.config && input.config->layoutStyle == u"cod_focus"_s && input.shows(&AwbConfig::showCodAmount)) {
        page.emplace_back(space(0, classicBannerGap));
        page.emplace_back(classicCodBanner(input));
    }
    page.emplace_back(labelSection(text, documentText(u"بيانات العميل", u"Consignee Details"),
                                   classicConsigneeLines(input, sizes), sizes));
    page.emplace_back(space(0, sizes.sectionGap));
    page.emplace_back(labelSection(text, documentText(u"بيانات التحصيل والشحن", u"Payment & Shipment"),
                                   classicPaymentLines(input, sizes), sizes));
    // The sender switch decides on the whole section, the merchant switch only on its first line.
    // The waybill number is added unconditionally, so the section is never empty.
    if (input.shows(&AwbConfig::showSenderDetails)) {
        std::vector<BlockPtr> lines;
        if (input.shows(&AwbConfig::showMerchantCode))
            lines.push_back(
                labelLine(text, documentText(u"التاجر", u"Merchant"), shipment.merchantDisplayName(), sizes));
        lines.push_back(labelLine(text, documentText(u"رقم البوليصة", u"Waybill No."), shipment.trackingNumber, sizes));
        page.emplace_back(space(0, sizes.sectionGap));
        page.emplace_back(
            labelSection(text, documentText(u"بيانات التاجر", u"Merchant Details"), std::move(lines), sizes));
    }
    // Normal sizes are used directly because nothing else can apply here: thermal paper counts as
    // compact, so a label that is not compact already has the normal preset.
    if (input.shows(&AwbConfig::showReturnAddress) && !compact) {
        const LabelSizes& normal = LabelSizes::normal();
        page.emplace_back(space(0, 10));
        page.emplace_back(labelSection(
            text, documentText(u"تعليمات المرتجع", u"Return Instructions"),
            {labelLine(text, documentText(u"وجهة المرتجع", u"Return Destination"),
                       documentText(u"يرجع إلى مخزن الشركة ثم إلى التاجر بعد الفحص",
                                    u"Return to hub warehouse then to merchant after inspection"),
                       normal),
             labelLine(text, documentText(u"مرجع الشحنة", u"Shipment Reference"), shipment.trackingNumber, normal)},
            normal));
    }
    if (input.shows(&AwbConfig::showAttemptsBox)) {
        page.emplace_back(space(0, sizes.sectionGap));
        page.emplace_back(classicAttempts(input, sizes));
    }
    if (input.shows(&AwbConfig::showReceiverSignature)) {
        page.emplace_back(space(0, sizes.signaturesGap));
        page.emplace_back(signatureRow(text, {documentText(u"توقيع العميل", u"Consignee Signature"),
                                              documentText(u"توقيع المندوب", u"Courier Signature")}));
    }
    const QString footer = input.config ? input.config->footerText.value_or(QString()) : QString();
    const QString notes = input.config ? input.config->labelNotes.value_or(QString()) : QString();
    // One gap and one rule serve both texts, and appear if either is present. The test is for
    // empty text, so a footer of blanks still brings the rule with it.
    if (!footer.isEmpty() || !notes.isEmpty()) {
        page.emplace_back(space(0, sizes.footerGap));
        page.emplace_back(horizontalLine(classicRuleBand, {.thickness = 1, .color = AppPalette::grey400}));
        if (!footer.isEmpty()) page.emplace_back(text(footer, sizes.footerText, false, TextAlign::center));
        if (!notes.isEmpty()) page.emplace_back(text(notes, sizes.footerText, false, TextAlign::center));
    }
    // Wrapping the whole column instead of single sections keeps their proportions to each other;
    // on an overfull label the codes shrink along with the text.
    return shrinkToFit(column(std::move(page)));
}

}  // namespace tarvo
