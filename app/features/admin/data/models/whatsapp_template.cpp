/*
 * Supplies the fixed tables behind the WhatsApp template pages and reads the fields of a template
 * record. The variables and their preview samples sit in two separate tables joined only by the
 * key text, so a change to a key has to be made in both. The status codes form a third table,
 * which whatsAppStatusLabel uses to decide whether a code gets a label. The record readers keep no
 * state and take any JSON value, giving empty text or false for one that is no object.
 */
#include "features/admin/data/models/whatsapp_template.h"

#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status_label.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/json_record_fields.h"

#include <QtCore/QHash>

namespace tarvo {

// Entries are filled by position: key, Arabic label, Arabic description, English label, English
// description. All five are QString, so a swapped pair would still compile and show the wrong
// text. The list is built on the first call and lives until the program ends, so callers may hold
// the reference.
const QList<WhatsAppTemplateVariable>& whatsAppTemplateVariables() {
    static const QList<WhatsAppTemplateVariable> variables{
        {u"tracking_number"_s, u"رقم التتبع"_s, u"رقم البوليصة / الشحنة"_s, u"Tracking number"_s, u"Waybill / shipment number"_s},
        {u"status"_s, u"الحالة (إنجليزي)"_s, u"القيمة النصية للحالة كما هي مخزنة"_s, u"Status (English)"_s, u"The status value as stored"_s},
        {u"status_ar"_s, u"الحالة (عربي)"_s, u"الوصف العربي للحالة مثل: خرجت للتوصيل"_s, u"Status (Arabic)"_s, u"The Arabic status description, such as: out for delivery"_s},
        {u"customer_name"_s, u"اسم العميل"_s, u"اسم المستلم"_s, u"Customer name"_s, u"The recipient's name"_s},
        {u"customer_phone"_s, u"هاتف العميل"_s, u"رقم هاتف المستلم"_s, u"Customer phone"_s, u"The recipient's phone number"_s},
        {u"city"_s, u"المحافظة / المدينة"_s, u"مدينة التسليم"_s, u"Governorate / city"_s, u"The delivery city"_s},
        {u"customer_address"_s, u"عنوان العميل"_s, u"العنوان التفصيلي"_s, u"Customer address"_s, u"The detailed address"_s},
        {u"amount_to_collect"_s, u"قيمة التحصيل"_s, u"المبلغ المطلوب تحصيله من العميل"_s, u"Amount to collect"_s, u"The amount to collect from the customer"_s},
        {u"cod_amount"_s, u"مبلغ التحصيل (مرادف)"_s, u"مرادف لـ amount_to_collect"_s, u"COD amount (alias)"_s, u"An alias of amount_to_collect"_s},
        {u"company_name"_s, u"اسم الشركة"_s, u"اسم شركة التوصيل"_s, u"Company name"_s, u"The delivery company's name"_s},
        {u"courier_name"_s, u"اسم المندوب"_s, u"اسم المندوب المخصص للشحنة"_s, u"Courier name"_s, u"The courier assigned to the shipment"_s},
        {u"courier_phone"_s, u"هاتف المندوب"_s, u"رقم هاتف المندوب"_s, u"Courier phone"_s, u"The courier's phone number"_s},
        {u"merchant_name"_s, u"اسم التاجر"_s, u"اسم التاجر / المتجر"_s, u"Merchant name"_s, u"The merchant / store name"_s},
        {u"failure_reason"_s, u"سبب الفشل"_s, u"سبب المرتجع / عدم التسليم"_s, u"Failure reason"_s, u"The reason for the return / failed delivery"_s},
        {u"rescheduled_date"_s, u"موعد إعادة الجدولة"_s, u"تاريخ ووقت التسليم الجديد"_s, u"Rescheduled time"_s, u"The new delivery date and time"_s},
        {u"weight_kg"_s, u"الوزن (كجم)"_s, u"وزن الشحنة بالكيلوجرام"_s, u"Weight (kg)"_s, u"The shipment's weight in kilograms"_s},
    };
    return variables;
}

// The Arabic text is passed first and the English second, in the same order as in
// shownDescription.
QString WhatsAppTemplateVariable::shownLabel() const { return trText(label, labelEn); }

QString WhatsAppTemplateVariable::shownDescription() const { return trText(description, descriptionEn); }

// A variable without an entry here would return nothing, just like an unknown name, so each key of
// whatsAppTemplateVariables has one. The two amount keys share the value 1500 because one is an
// alias of the other.
std::optional<QString> whatsAppTemplateSample(const QString& key) {
    // Made-up names and numbers: no real person's.
    static const QHash<QString, QString> samples{
        {u"tracking_number"_s, u"TRV-A1B2C3D4"_s},
        {u"status"_s, u"out_for_delivery"_s},
        {u"status_ar"_s, u"مع المندوب"_s},
        {u"customer_name"_s, u"سارة محمود العتيبي"_s},
        {u"customer_phone"_s, u"+966500000001"_s},
        {u"city"_s, u"الرياض"_s},
        {u"customer_address"_s, u"طريق الملك فهد، مبنى 12، الدور الثالث"_s},
        {u"amount_to_collect"_s, u"1500"_s},
        {u"cod_amount"_s, u"1500"_s},
        {u"company_name"_s, u"شركة الشحن"_s},
        {u"courier_name"_s, u"خالد الزهراني"_s},
        {u"courier_phone"_s, u"+966500000002"_s},
        {u"merchant_name"_s, u"متجر المثال"_s},
        {u"failure_reason"_s, u"العميل غير متواجد"_s},
        {u"rescheduled_date"_s, u"2026-09-09 14:30"_s},
        {u"weight_kg"_s, u"2.50"_s},
    };
    const auto found = samples.constFind(key);
    if (found == samples.constEnd()) return std::nullopt;
    return *found;
}

// The list is both the order shown and the test for a known code, so a code added here also starts
// to go through ShipmentStatusLabel.
const QStringList& whatsAppStatusCodes() {
    static const QStringList codes{u"created"_s,
                                   u"pending_pickup"_s,
                                   u"in_warehouse"_s,
                                   u"processing"_s,
                                   u"line_in_warehouse"_s,
                                   u"out_for_delivery"_s,
                                   u"delivered"_s,
                                   u"partial_delivered"_s,
                                   u"returned"_s,
                                   u"return_in_warehouse"_s,
                                   u"returned_to_merchant"_s,
                                   u"not_received_from_courier"_s,
                                   u"rescheduled"_s,
                                   u"lost"_s,
                                   u"damaged"_s};
    return codes;
}

QString whatsAppStatusLabel(const QString& code) {
    // The match is exact and case counts: "lost" goes on to the label lookup, while "Lost" comes
    // back unchanged. The check keeps codes outside the list away from that lookup.
    if (!whatsAppStatusCodes().contains(code)) return code;
    return ShipmentStatusLabel::forDbValue(code);
}

QString WhatsAppTemplateRecord::status(const Json& record) {
    // The object test comes first so that presentField is not asked about a list or a plain value;
    // nullptr then takes the same way as a missing field and ends as an empty text.
    return anyTextField(record.is_object() ? presentField(record, "status") : nullptr).value_or(QString());
}

QString WhatsAppTemplateRecord::body(const Json& record) {
    if (!record.is_object()) return {};
    // The order sets the priority: the first field that presentField finds ends the search, and
    // "message_template" is read only when "effective_template" is not found.
    for (const char* key : {"effective_template", "message_template"})
        if (const Json* value = presentField(record, key)) return jsonText(*value);
    return {};
}

bool WhatsAppTemplateRecord::isActive(const Json& record) {
    // A record without the field counts as inactive; the same reading makes it not a default in
    // isDefault.
    return record.is_object() && isJsonTrue(presentField(record, "is_active"));
}

bool WhatsAppTemplateRecord::isDefault(const Json& record) {
    return record.is_object() && isJsonTrue(presentField(record, "is_default"));
}

}  // namespace tarvo
