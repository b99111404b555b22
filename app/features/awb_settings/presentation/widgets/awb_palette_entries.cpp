/*
 * Keeps the label editor's palette as one fixed table and carries an entry through Qt's drag and
 * drop as text. A drag names its entry by position in that table, so the writing and the reading
 * side depend on the same order. The reader turns down whatever does not parse into a position
 * that exists.
 */
#include "features/awb_settings/presentation/widgets/awb_palette_entries.h"

#include <QtCore/QMimeData>

namespace tarvo {

namespace {

const QString awbPaletteMimeType = u"application/x-tarvo-awb-palette-entry"_s;

}  // namespace

const QList<AwbPaletteEntry>& awbPaletteEntries() {
    using T = AwbElementType;
    // Built on the first call and kept for the rest of the run, so a returned reference stays
    // valid. A field key may repeat: tracking_number serves the barcode, the QR code and the plain
    // text.
    static const QList<AwbPaletteEntry> entries{
        {T::barcode, u"tracking_number"_s, u"باركود البوليصة"_s, u"AWB Barcode"_s, u"qr_code_scanner"_s},
        {T::qr, u"tracking_number"_s, u"QR تتبع"_s, u"Tracking QR"_s, u"qr_code_2"_s},
        {T::logo, u"logo"_s, u"لوجو الشركة"_s, u"Company Logo"_s, u"image"_s},
        {T::text, u"customer_name"_s, u"اسم العميل"_s, u"Customer Name"_s, u"person"_s},
        {T::text, u"customer_phone"_s, u"موبايل العميل"_s, u"Customer Phone"_s, u"phone"_s},
        {T::text, u"customer_address"_s, u"عنوان العميل"_s, u"Customer Address"_s, u"location_on"_s},
        {T::text, u"city"_s, u"المحافظة/المنطقة"_s, u"Governorate/Area"_s, u"map"_s},
        {T::text, u"amount_to_collect"_s, u"مبلغ التحصيل (COD)"_s, u"Amount to Collect (COD)"_s, u"payments"_s},
        {T::text, u"tracking_number"_s, u"رقم البوليصة (نص)"_s, u"AWB Number (Text)"_s, u"pin"_s},
        {T::text, u"merchant_name"_s, u"اسم التاجر"_s, u"Merchant Name"_s, u"store"_s},
        {T::text, u"package_contents"_s, u"محتوى الشحنة"_s, u"Shipment Contents"_s, u"inventory_2"_s},
        {T::text, u"pieces"_s, u"عدد القطع"_s, u"Pieces"_s, u"filter_9_plus"_s},
        {T::text, u"static_text"_s, u"نص ثابت"_s, u"Static Text"_s, u"text_fields"_s},
        {T::box, u"box"_s, u"مربع/إطار"_s, u"Box/Frame"_s, u"crop_square"_s},
        {T::line, u"line"_s, u"خط فاصل"_s, u"Divider Line"_s, u"horizontal_rule"_s},
    };
    return entries;
}

// Entry 4 grabbed at (12, 7) travels as "4 12 7". The object has no parent, so the caller must
// hand it on or delete it.
QMimeData* awbPaletteMimeData(const AwbPaletteDrag& drag) {
    auto* data = new QMimeData;
    data->setData(awbPaletteMimeType,
                  u"%1 %2 %3"_s.arg(drag.entry).arg(drag.grabbedAt.x()).arg(drag.grabbedAt.y()).toLatin1());
    return data;
}

std::optional<AwbPaletteDrag> awbPaletteDragOf(const QMimeData* data) {
    if (!data || !data->hasFormat(awbPaletteMimeType)) return std::nullopt;
    const QList<QByteArray> parts = data->data(awbPaletteMimeType).split(' ');
    if (parts.size() != 3) return std::nullopt;
    // toInt gives 0 for text it cannot read, and 0 is a real entry and a real coordinate, so each
    // part needs its own flag.
    bool entryRead = false, xRead = false, yRead = false;
    const AwbPaletteDrag drag{parts[0].toInt(&entryRead), QPoint(parts[1].toInt(&xRead), parts[2].toInt(&yRead))};
    // With fifteen entries the positions 0 to 14 pass; -1 or 15 would index outside the table.
    if (!entryRead || !xRead || !yRead || drag.entry < 0 || drag.entry >= awbPaletteEntries().size())
        return std::nullopt;
    return drag;
}

}  // namespace tarvo
