/*
 * Gives the portal's records their text in the chosen language. Scopes and events are first looked
 * up by exact name in fixed tables, then fall back to a general English phrase or the record's own
 * Arabic field. Error rows use no table and choose between their own two fields.
 */
#include "features/developer_portal/data/models/partner_portal_records.h"

namespace tarvo {

namespace {

// Holds plain pointers to literals, which lets the table be constexpr; a QString is made only for
// the text that is returned.
struct ScopeText {
    const char16_t* scope;
    const char16_t* en;
    const char16_t* ar;
};

constexpr ScopeText scopeTexts[] = {
    {u"shipments:write", u"Create new shipments and submit idempotent order payloads.",
     u"صلاحية إنشاء الشحنات الجديدة وإرسال طلبات الربط."},
    {u"shipments:read", u"Read shipment tracking status and list tenant shipment summaries.",
     u"صلاحية الاستعلام عن حالة التتبع وعرض ملخصات شحنات الشركة."},
    {u"shipments:cancel", u"Cancel eligible pre-dispatch shipments.",
     u"صلاحية إلغاء الشحنات المؤهلة قبل خروجها للتسليم."},
    {u"shipping:quote", u"Calculate shipping rates, zone fees, weight surcharges, and COD fees.",
     u"صلاحية حساب رسوم الشحن وتكلفة الوزن الإضافي والتحصيل النقدي."},
};

struct EventStatus {
    const char16_t* event;
    const char16_t* status;
};

// The status cannot be had by cutting "shipment." off the event: "shipment.failed" stands for
// "failed_attempt".
constexpr EventStatus eventStatuses[] = {
    {u"shipment.created", u"created"},
    {u"shipment.picked_up", u"picked_up"},
    {u"shipment.in_transit", u"in_transit"},
    {u"shipment.out_for_delivery", u"out_for_delivery"},
    {u"shipment.delivered", u"delivered"},
    {u"shipment.partial_delivered", u"partial_delivered"},
    {u"shipment.failed", u"failed_attempt"},
    {u"shipment.returned", u"returned"},
    {u"shipment.cancelled", u"cancelled"},
};

// Only the English text is tested for being empty; an empty Arabic one is returned as it is.
QString englishOrArabic(bool english, const QString& en, const QString& ar) {
    return english && !en.isEmpty() ? en : ar;
}

}  // namespace

QString PartnerApiScope::localizedDescription(bool english) const {
    // The whole name has to match, so "shipments:read" does not answer for a longer scope that
    // begins with it.
    for (const ScopeText& text : scopeTexts)
        if (scope == QStringView(text.scope)) return QString::fromUtf16(english ? text.en : text.ar);
    // A scope outside the table gets the same general sentence in English, but its own summary in
    // Arabic.
    return english ? u"Partner scope enforced by the API gateway."_s : summaryAr;
}

QString PartnerWebhookEvent::localizedDbStatus(bool english) const {
    // A known event returns before the language is looked at; `english` matters only for the
    // fallback below.
    for (const EventStatus& known : eventStatuses)
        if (event == QStringView(known.event)) return QString::fromUtf16(known.status);
    return english ? u"Shipment lifecycle state"_s : stateAr;
}

QString PartnerApiErrorItem::localizedCondition(bool english) const {
    return englishOrArabic(english, conditionEn, conditionAr);
}
QString PartnerApiErrorItem::localizedMeaning(bool english) const {
    return englishOrArabic(english, meaningEn, meaningAr);
}
QString PartnerApiErrorItem::localizedDeveloperAction(bool english) const {
    return englishOrArabic(english, developerActionEn, developerActionAr);
}

}  // namespace tarvo
