/*
 * Builds the starting element lists for the three named label designs, with fixed positions in
 * canvas units and Arabic labels. A local helper turns a key, a type and a rectangle into an
 * element, and the few values that differ from the usual ones travel in a small struct. List order
 * matters to the canvas, which paints later elements over earlier ones.
 */
#include "features/awb_settings/presentation/widgets/awb_default_layouts.h"

namespace tarvo {

namespace {

// The optional part of an element. An empty label or field key means that the element's key stands
// in for it.
struct AwbLayoutExtras {
    QString label;
    QString fieldKey;
    double fontSize = 12;
    bool isBold = false;
};

}  // namespace

QList<AwbElement> awbDefaultLayout(const QString& name, qint64 nowMs) {
    using T = AwbElementType;
    // The key serves as id prefix, and as field key and label where the extras leave those empty.
    // With `nowMs` 1000 the logo gets the id "logo1000" and both other texts become "logo". Keys
    // must differ within one layout, because the timestamp is the same for all its elements and
    // the canvas removes elements by id.
    const auto el = [nowMs](const QString& key, T type, double x, double y, double width, double height,
                            const AwbLayoutExtras& extras = {}) {
        return AwbElement{.id = key + QString::number(nowMs),
                          .type = type,
                          .fieldKey = extras.fieldKey.isEmpty() ? key : extras.fieldKey,
                          .label = extras.label.isEmpty() ? key : extras.label,
                          .x = x,
                          .y = y,
                          .width = width,
                          .height = height,
                          .fontSize = extras.fontSize,
                          .isBold = extras.isBold};
    };
    const QString merchant = u"اسم التاجر"_s;
    const QString barcode = u"باركود البوليصة"_s;
    const QString customer = u"اسم العميل"_s;
    const QString phone = u"موبايل العميل"_s;
    const QString address = u"عنوان العميل"_s;
    const QString cod = u"مبلغ التحصيل (COD)"_s;
    // The QR code carries the same field as the barcode. It is built under the key "qr" with the
    // field key set here, so that the two ids stay different.
    const AwbLayoutExtras qr{.label = u"QR تتبع"_s, .fieldKey = u"tracking_number"_s};
    // Content runs between x = 20 and x = 350: the wide rows are 20 + 330 and the QR code is 290 +
    // 60. The address is 40 high, above the canvas's threshold of 30, so it keeps that height,
    // while the 20-high texts grow with their content.
    if (name == u"thermal_10x15")
        return {el(u"logo"_s, T::logo, 20, 20, 60, 60),
                el(u"merchant_name"_s, T::text, 90, 30, 200, 20, {.label = merchant}),
                el(u"tracking_number"_s, T::barcode, 20, 90, 330, 60, {.label = barcode}),
                el(u"customer_name"_s, T::text, 20, 170, 330, 20, {.label = customer}),
                el(u"customer_phone"_s, T::text, 20, 200, 330, 20, {.label = phone}),
                el(u"customer_address"_s, T::text, 20, 230, 330, 40, {.label = address}),
                el(u"amount_to_collect"_s, T::text, 20, 280, 200, 30, {.label = cod, .fontSize = 16, .isBold = true}),
                el(u"qr"_s, T::qr, 290, 280, 60, 60, qr),
                el(u"line"_s, T::line, 20, 350, 330, 2)};
    // The main rows run from x = 40 to 320, and the amount ends at y = 420, leaving 20 units
    // before the QR code.
    if (name == u"a4_classic")
        return {el(u"logo"_s, T::logo, 40, 40, 80, 80),
                el(u"merchant_name"_s, T::text, 140, 50, 200, 20, {.label = merchant, .fontSize = 14}),
                el(u"tracking_number"_s, T::barcode, 40, 140, 280, 70, {.label = barcode}),
                el(u"customer_name"_s, T::text, 40, 240, 280, 20, {.label = customer, .fontSize = 14}),
                el(u"customer_phone"_s, T::text, 40, 270, 280, 20, {.label = phone, .fontSize = 14}),
                el(u"customer_address"_s, T::text, 40, 300, 280, 60, {.label = address, .fontSize = 14}),
                el(u"amount_to_collect"_s, T::text, 40, 380, 280, 40, {.label = cod, .fontSize = 22, .isBold = true}),
                el(u"qr"_s, T::qr, 40, 440, 80, 80, qr)};
    // Name and phone share a row: the name ends at 10 + 150 = 160 and the phone starts at 170. The
    // phone's width of 100 is not above the canvas's threshold, so it is drawn as wide as its
    // text.
    if (name == u"compact")
        return {el(u"tracking_number"_s, T::barcode, 10, 10, 200, 40, {.label = barcode}),
                el(u"customer_name"_s, T::text, 10, 60, 150, 15, {.label = customer}),
                el(u"customer_phone"_s, T::text, 170, 60, 100, 15, {.label = phone}),
                el(u"amount_to_collect"_s, T::text, 10, 85, 150, 20,
                   {.label = u"التحصيل"_s, .fontSize = 14, .isBold = true})};
    // The comparisons are exact and case-sensitive, so a differently written name ends here with
    // an empty list.
    return {};
}

}  // namespace tarvo
