/*
 * Turns courier records, join requests and hubs into the texts of the courier page. Record fields
 * are read through one helper that yields nothing when there is no usable value, and each caller
 * picks its own fallback wording. The functions keep no state; the few that follow the interface
 * language look it up on each call.
 */
#include "features/admin/presentation/couriers/courier_fleet_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/utils/json_record_fields.h"
#include "features/branches/data/models/hub.h"

#include <QtCore/QDateTime>

namespace tarvo {

namespace {

std::optional<QString> fleetRecordText(const Json& record, const char* key) {
    return anyTextField(presentField(record, key));
}

}  // namespace

QString courierDisplayName(const Json& courier) {
    return fleetRecordText(courier, "full_name").value_or(trText(u"غير محدد"_s, u"Unspecified"_s));
}

QString cashLimitBadgeText(const std::optional<QString>& formattedLimit) {
    return u"حد الكاش: "_s + formattedLimit.value_or(u"من غير حد"_s);
}

// The two arg calls fill the lowest remaining marker in turn, so custody must come first: 3 and 10
// give "الشحنات: 3 من 10".
QString loadBadgeText(qint64 custody, qint64 capacity) { return u"الشحنات: %1 من %2"_s.arg(custody).arg(capacity); }

QString cashHeldBadgeText(const QString& formattedCash) { return u"كاش معاه: "_s + formattedCash; }
QString onTheLineBadgeText(qint64 active) { return u"خط: "_s + QString::number(active); }
QString returnsBadgeText(qint64 returns) { return u"مرتجع أو ناقص: "_s + QString::number(returns); }
QString deliveryCommissionBadgeText(const QString& formatted) { return u"عمولة التسليم: "_s + formatted; }
QString partialCommissionBadgeText(const QString& formatted) { return u"عمولة الجزئي: "_s + formatted; }

QString returnCommissionBadgeText(const QString& formattedReturn, const QString& formattedReschedule) {
    return u"عمولة المرتجع: "_s + formattedReturn + u" · المؤجل: "_s + formattedReschedule;
}

QString balanceBadgeText(const QString& formatted) {
    return (AppLocaleRegistry::isEn() ? u"Balance"_s : u"الرصيد"_s) + u": "_s + formatted;
}

QString joinRequestsTitle(qsizetype pending) { return u"طلبات انضمام المندوبين (%1)"_s.arg(pending); }

QString joinRequestName(const Json& request) { return fleetRecordText(request, "full_name").value_or(u"مندوب جديد"_s); }

// Missing and empty addresses both end as "-". The "@" is part of the comparison, so a longer
// domain that merely ends in the same letters does not match. With no placeholder domain the
// comparison is skipped and the address is shown as it is.
QString joinRequestEmailText(const Json& request, const QString& placeholderDomain) {
    const QString email = fleetRecordText(request, "email").value_or(QString());
    if (email.isEmpty()) return u"-"_s;
    if (!placeholderDomain.isEmpty() && email.endsWith(u"@"_s + placeholderDomain)) return u"بيدخل برقم الموبايل"_s;
    return email;
}

// The stored moment is converted to the computer's time zone before formatting, so one request can
// read differently on two machines.
QString joinRequestTimeText(const Json& request) {
    const std::optional<QDateTime> at = lenientDateTimeField(presentField(request, "requested_at"));
    if (!at) return u"-"_s;
    return at->toLocalTime().toString(u"dd/MM/yyyy HH:mm"_s);
}

QString approveJoinRequestText(const Json& request) {
    return u"هنفعل "_s + fleetRecordText(request, "full_name").value_or(u"المندوب"_s) + u" ونربطه بالفرع ده:"_s;
}

// The code can be absent or present but empty, and both fall through to the id, so the choice
// always has a visible text.
QString hubChoiceText(const Hub& hub) {
    if (!hub.name.isEmpty()) return hub.name;
    if (hub.code && !hub.code->isEmpty()) return *hub.code;
    return QString::number(hub.id);
}

QString courierSettingsTitle(const Json& courier) {
    return u"إعدادات "_s + fleetRecordText(courier, "full_name").value_or(u"المندوب"_s);
}

}  // namespace tarvo
