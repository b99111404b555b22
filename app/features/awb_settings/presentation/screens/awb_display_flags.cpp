/*
 * Lists the label's optional blocks as data, so that code can show, read and switch them in one
 * loop instead of naming each field. Every row joins a pointer to a boolean member of AwbConfig
 * with a key and the texts in two languages. The key repeats the member's name in each row.
 */
#include "features/awb_settings/presentation/screens/awb_display_flags.h"

namespace tarvo {

// A row holds no state of its own: the switch is read or set through a configuration, as in
// config.*flag.field, so one shared list serves any number of configurations.
const QList<AwbDisplayFlag>& awbDisplayFlags() {
    // Rows are filled by position: member, key, Arabic title, English title, Arabic subtitle,
    // English subtitle. The last five are all QString, so swapped texts still compile and would
    // only show on screen. The list is built once, on first use, and its order is the order of
    // display.
    static const QList<AwbDisplayFlag> flags{
        {&AwbConfig::showSenderDetails, u"showSenderDetails"_s, u"بيانات التاجر"_s, u"Sender / Merchant Details"_s,
         u"إظهار كود التاجر وبيانات الراسل"_s, u"Display merchant code and sender information"_s},
        {&AwbConfig::showReturnAddress, u"showReturnAddress"_s, u"تعليمات المرتجع"_s, u"Return Address"_s,
         u"مسار رجوع المرتجع للتاجر"_s, u"Show merchant return routing instructions"_s},
        {&AwbConfig::showQr, u"showQr"_s, u"QR للتتبع"_s, u"Tracking QR Code"_s, u"كود سريع للعميل والمخزن"_s,
         u"Quick-scan tracking code for hub and recipient"_s},
        {&AwbConfig::showBarcode, u"showBarcode"_s, u"Barcode للمخزن"_s, u"Warehouse Barcode"_s,
         u"Code128 للماسح والشيتات"_s, u"Code128 linear barcode for scanners and runsheets"_s},
        {&AwbConfig::showCodAmount, u"showCodAmount"_s, u"قيمة التحصيل COD"_s, u"COD Collection Amount"_s,
         u"المبلغ المطلوب من العميل"_s, u"Cash on delivery payable by recipient"_s},
        {&AwbConfig::showReceiverPhone, u"showReceiverPhone"_s, u"هاتف العميل"_s, u"Recipient Phone"_s,
         u"هاتف العميل للتواصل"_s, u"Recipient contact number on label"_s},
        {&AwbConfig::showReceiverAddress, u"showReceiverAddress"_s, u"عنوان العميل"_s, u"Recipient Address"_s,
         u"العنوان التفصيلي للعميل"_s, u"Full delivery street address"_s},
        {&AwbConfig::showReceiverCity, u"showReceiverCity"_s, u"المنطقة / المدينة"_s, u"City / Zone"_s,
         u"المدينة والمنطقة للعميل"_s, u"Destination city and delivery zone"_s},
        {&AwbConfig::showShippingCost, u"showShippingCost"_s, u"تكلفة الشحن"_s, u"Shipping Fee"_s,
         u"إظهار مصاريف الشحن"_s, u"Show shipping charges separately on label"_s},
        {&AwbConfig::showWeight, u"showWeight"_s, u"الوزن"_s, u"Shipment Weight"_s, u"وزن الشحنة الإجمالي"_s,
         u"Total parcel weight in kg"_s},
        {&AwbConfig::showServiceType, u"showServiceType"_s, u"نوع الخدمة"_s, u"Service Level"_s,
         u"قياسي / سريع / توصيل في نفس اليوم"_s, u"Standard / Zazudiz / Same-day service badge"_s},
        {&AwbConfig::showPartialDelivery, u"showPartialDelivery"_s, u"التسليم الجزئي"_s,
         u"Partial Delivery Indicator"_s, u"السماح بتسليم جزء"_s, u"Show whether partial delivery is permitted"_s},
        {&AwbConfig::showMerchantCode, u"showMerchantCode"_s, u"كود التاجر"_s, u"Merchant Reference Code"_s,
         u"الكود المرجعي للتاجر"_s, u"External merchant or order reference code"_s},
        {&AwbConfig::showAttemptsBox, u"showAttemptsBox"_s, u"محاولات التسليم"_s, u"Delivery Attempts Grid"_s,
         u"جدول محاولات التوصيل"_s, u"Printed attempt log box for couriers"_s},
        {&AwbConfig::showReceiverSignature, u"showReceiverSignature"_s, u"توقيع العميل"_s, u"Recipient Signature"_s,
         u"مساحة توقيع العميل"_s, u"Proof-of-delivery signature block"_s},
    };
    return flags;
}

}  // namespace tarvo
