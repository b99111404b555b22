/*
 * Holds the rules and fixed tables behind partner keys: the state a key is shown in, the scopes on
 * offer and the validity periods. The scope table feeds the dialog's checkboxes, its default ticks
 * and the labels on key cards, so one entry changes all three. Time is passed in by the caller
 * rather than read here, so the results depend on the arguments alone.
 */
#include "features/admin/presentation/integrations/partner_key_rules.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

namespace {

constexpr qint64 keySecondsPerDay = 24 * 60 * 60;

}  // namespace

// The comparison is strict: a key whose expiry equals now is still active, and it turns expired
// just after. A key without an expiry does not expire.
PartnerKeyDisplayState partnerKeyDisplayState(const PartnerApiKey& key, const QDateTime& now) {
    if (!key.isActive || key.revokedAt) return PartnerKeyDisplayState::revoked;
    if (key.expiresAt && *key.expiresAt < now) return PartnerKeyDisplayState::expired;
    return PartnerKeyDisplayState::active;
}

const QList<PartnerScope>& partnerScopes() {
    // Built on the first call and shared afterwards, so callers may keep references to it. The
    // codes are sent with a new key and matched exactly by scopeCardLabel; changing one here makes
    // existing keys with the old code show the bare code.
    static const QList<PartnerScope> scopes{
        {u"shipments:read"_s, u"قراءة وتتبع الشحنات"_s, u"Read and track shipments"_s,
         u"يدور على الشحنة ويعرف حالتها برقم التتبع"_s, u"Finds a shipment and its status by tracking number"_s,
         u"قراءة الشحنات"_s, u"Read shipments"_s, true},
        {u"shipments:write"_s, u"إنشاء الشحنات"_s, u"Create shipments"_s,
         u"يعمل شحنات جديدة ويبعت بيانات العملاء والمنتجات"_s,
         u"Creates new shipments and sends customer and product details"_s, u"إنشاء شحنات"_s, u"Create shipments"_s,
         true},
        {u"shipments:cancel"_s, u"إلغاء الشحنات"_s, u"Cancel shipments"_s, u"يلغي الشحنات اللي لسه ما اتشحنتش"_s,
         u"Cancels shipments that have not been shipped yet"_s, u"إلغاء شحنات"_s, u"Cancel shipments"_s, false},
        {u"shipping:quote"_s, u"حساب الأسعار والمناطق"_s, u"Prices and areas"_s,
         u"يشوف المحافظات والمناطق ويحسب تكلفة الشحن"_s, u"Sees governorates and areas and prices the shipping"_s,
         u"حساب الأسعار"_s, u"Price quotes"_s, true},
    };
    return scopes;
}

QStringList defaultPartnerScopes() {
    QStringList codes;
    for (const PartnerScope& scope : partnerScopes())
        if (scope.tickedAtFirst) codes << scope.code;
    return codes;
}

QString scopeCardLabel(const QString& code) {
    for (const PartnerScope& scope : partnerScopes())
        if (scope.code == code) return trText(scope.cardLabelAr, scope.cardLabelEn);
    return code;
}

const QList<ExpiryChoice>& expiryChoices() {
    // The create form selects index 0 when it opens, so the first entry decides the default
    // validity.
    static const QList<ExpiryChoice> choices{{0, u"من غير تاريخ انتهاء"_s, u"No expiry date"_s},
                                             {30, u"30 يوم"_s, u"30 days"_s},
                                             {90, u"90 يوم"_s, u"90 days"_s},
                                             {365, u"سنة (365 يوم)"_s, u"A year (365 days)"_s}};
    return choices;
}

// With 30 days the result is 30 * 86,400 = 2,592,000 seconds after now.
std::optional<QDateTime> keyExpiryAfter(const QDateTime& now, int days) {
    if (days == 0) return std::nullopt;
    // Whole periods of 24 hours, not calendar days: a clock change between does not move the moment.
    return now.addSecs(qint64(days) * keySecondsPerDay);
}

}  // namespace tarvo
