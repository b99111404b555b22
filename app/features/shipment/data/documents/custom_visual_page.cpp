/*
 * Turns a JSON layout into a stack of blocks at fixed positions. customVisualPage derives one
 * scale from the canvas and the page, then walks the elements once, in list order, adding at most
 * one block for each. The helpers above it read single fields and look up the shipment value that
 * a text element refers to. The configuration is dereferenced at once, so callers must supply one.
 */
#include "features/shipment/data/documents/custom_visual_page.h"

#include "core/printing/barcodes/barcode_blocks.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_painted.h"
#include "core/printing/layout/pdf_stack.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

using namespace pdf;

namespace {

// Canvas assumed when the layout leaves out its size; its sides are in the ratio 2 to 3.
constexpr qreal visualCanvasWidth = 378;
constexpr qreal visualCanvasHeight = 567;
constexpr qreal visualWrapWidth = 100;  // texts wider than this on the canvas wrap within their width

// An absent field yields the fallback, but a present one is not converted: 12 and 12.5 are
// accepted, the string "12" throws.
qreal visualNumber(const Json& object, const char* key, qreal fallback) {
    const Json* value = presentField(object, key);
    if (!value) return fallback;
    if (!value->is_number()) throw TypeError(u"\"%1\" must be a number"_s.arg(QString::fromLatin1(key)));
    return value->get<double>();
}

// An absent field becomes an empty string, which matches no element kind and no field key.
QString visualText(const Json& object, const char* key) {
    return anyTextField(presentField(object, key)).value_or(QString());
}

// An unknown or empty key falls through to the element's own label, which is how fixed wording
// gets onto the page.
QString visualFieldText(const AwbPageInput& input, const QString& fieldKey, const QString& label) {
    const Shipment& shipment = input.shipment;
    if (fieldKey == u"customer_name"_s) return shipment.customerName;
    if (fieldKey == u"customer_phone"_s) return shipment.customerPhone;
    if (fieldKey == u"customer_address"_s) return shipment.customerAddress;
    if (fieldKey == u"city"_s) return shipment.customerCity;
    if (fieldKey == u"amount_to_collect"_s) return printedMoney(shipment.amountToCollect);
    if (fieldKey == u"tracking_number"_s) return shipment.trackingNumber;
    // A company name set in the configuration takes precedence over the shipment's merchant.
    if (fieldKey == u"merchant_name"_s)
        return input.config && input.config->companyName ? *input.config->companyName : shipment.merchantDisplayName();
    if (fieldKey == u"package_contents"_s) return shipment.packageContents().value_or(QString());
    if (fieldKey == u"pieces"_s) return piecesText(shipment.originalItemCount.value_or(1));
    return label;
}

}  // namespace

BlockPtr customVisualPage(const AwbPageInput& input, QSizeF printable) {
    const Json& layout = input.config->visualLayout;
    const qreal canvasWidth = visualNumber(layout, "canvas_width", visualCanvasWidth);
    const qreal canvasHeight = visualNumber(layout, "canvas_height", visualCanvasHeight);
    // The smaller ratio wins, so that both sides fit: a 378 x 567 canvas on an area of 283.5 x 567
    // gives min(0.75, 1) = 0.75. A canvas side of zero or less gives scale 0 and avoids the
    // division.
    const qreal scale = canvasWidth > 0 && canvasHeight > 0
                            ? std::min(printable.width() / canvasWidth, printable.height() / canvasHeight)
                            : 0;
    std::vector<Positioned> placed;
    // The key is required: `at` throws if the layout has no "elements".
    for (const Json& element : layout.at("elements")) {
        if (!element.is_object()) continue;
        const QString type = visualText(element, "type");
        const QString& tracking = input.shipment.trackingNumber;
        // Defaults are in canvas units as well, so they are scaled like given values.
        const QPointF at(visualNumber(element, "x", 0) * scale, visualNumber(element, "y", 0) * scale);
        const QSizeF size(visualNumber(element, "width", 100) * scale, visualNumber(element, "height", 30) * scale);
        const qreal fontSize = visualNumber(element, "fontSize", 12) * scale;
        const bool bold = optionalBoolField(presentField(element, "isBold"), "isBold").value_or(false);
        // The digits use 0.7 of the element's font but at least 4: a scaled size of 10 gives 7,
        // one of 5 gives 4 instead of 3.5.
        if (type == u"barcode"_s) {
            if (BlockPtr bars = code128Block(tracking, size, input.text.style(std::max<qreal>(fontSize * 0.7, 4))))
                placed.push_back({bars, at, size.width(), size.height()});
        } else if (type == u"qr"_s) {
            // A QR code is square, so the shorter side counts: the default 100 x 30 gives a side
            // of 30 before scaling, kept at the element's x and y.
            const qreal side = std::min(size.width(), size.height());
            placed.push_back({qrBlock(tracking, side), at, side, side});
        } else if (type == u"logo"_s) {
            if (input.logo && !input.logo->isNull())
                placed.push_back({image(*input.logo, size), at, size.width(), size.height()});
        } else if (type == u"box"_s) {
            placed.push_back({box(nullptr, {.borderWidth = 1,
                                            .borderColor = AppPalette::black,
                                            .width = size.width(),
                                            .height = size.height()}),
                              at, size.width(), size.height()});
        } else if (type == u"line"_s) {
            // A line is a filled box whose thickness is the element's height.
            placed.push_back({box(nullptr, {.fill = AppPalette::black, .width = size.width(), .height = size.height()}),
                              at, size.width(), size.height()});
        } else if (type == u"text"_s) {
            const QString content =
                visualFieldText(input, visualText(element, "fieldKey"), visualText(element, "label"));
            // Compares the unscaled width, so the paper size cannot change whether a text wraps.
            // Exactly 100, which is also the default, does not wrap.
            const bool wraps = visualNumber(element, "width", 100) > visualWrapWidth;
            pdf::TextStyle style = input.text.style(fontSize, bold);
            style.wrap = wraps;
            // Text that does not wrap gets no width, so it is not held to its element's; the
            // height is left open in both cases.
            placed.push_back(
                {text(content, style), at, wraps ? std::optional<qreal>(size.width()) : std::nullopt, std::nullopt});
        }
    }
    return stack({canvasWidth * scale, canvasHeight * scale}, std::move(placed));
}

}  // namespace tarvo
