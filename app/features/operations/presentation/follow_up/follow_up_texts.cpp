#include "features/operations/presentation/follow_up/follow_up_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_palette.h"
#include "core/utils/finite_number.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/localized_digits.h"
#include "core/widgets/status/shipment_status_kind.h"

#include <QtCore/QDateTime>
#include <limits>

namespace tarvo {

namespace {

constexpr int autoAssignDefaultLimit = 50;

QString followUpTextOr(const Json& row, const char* key, const QString& missing) {
    return anyTextField(presentField(row, key)).value_or(missing);
}

QString followUpDashed(const Json& row, const char* key) { return followUpTextOr(row, key, u"-"_s); }

QString followUpNestedText(const Json& row, const char* object, const char* key) {
    return followUpDashed(nestedRecord(row, object), key);
}

QString followUpStatusOf(const Json& row) { return followUpTextOr(row, "status", QString()); }

}  // namespace

QString storedTimeText(const Json* value) {
    if (!value || !value->is_string()) return u"-"_s;
    const std::optional<QDateTime> read = readIsoDateTime(QString::fromStdString(value->get<std::string>()));
    if (!read) return u"-"_s;
    const QDateTime shown = read->timeSpec() == Qt::LocalTime ? *read : read->toUTC();
    return shown.toString(u"yyyy/MM/dd HH:mm"_s);
}

Json nestedRecord(const Json& row, const char* key) {
    if (const Json* nested = objectField(row, key)) return *nested;
    return Json::object();
}

QString delayedShipmentTitle(const Json& row) { return followUpDashed(row, "tracking_number") + u" - "_s + followUpDashed(row, "customer_name"); }

QString delayedShipmentPhone(const Json& row) { return followUpDashed(row, "customer_phone"); }

QString delayedShipmentPlace(const Json& row) {
    return followUpDashed(row, "city") + u" ("_s + followUpNestedText(row, "zone", "name") + u")"_s;
}

QString delayedShipmentMerchant(const Json& row) {
    const Json merchant = nestedRecord(row, "merchant");
    if (const std::optional<QString> store = anyTextField(presentField(merchant, "store_name"))) return *store;
    return followUpDashed(merchant, "full_name");
}

QString delayedShipmentCourier(const Json& row) {
    return followUpTextOr(nestedRecord(row, "courier"), "full_name", u"من غير مندوب"_s);
}

QString delayedShipmentUpdated(const Json& row) {
    return u"آخر تحديث: "_s + storedTimeText(presentField(row, "updated_at"));
}

QString routePlanStatusLabel(const Json& plan) {
    const QString status = followUpStatusOf(plan);
    if (status == u"active"_s) return u"شغال"_s;
    if (status == u"completed"_s) return u"خلص"_s;
    if (status == u"cancelled"_s) return u"اتلغى"_s;
    return u"مسودة"_s;
}

bool routePlanIsActive(const Json& plan) { return followUpStatusOf(plan) == u"active"_s; }

QString routePlanTitle(const Json& plan) {
    return followUpNestedText(plan, "courier", "full_name") + u" - "_s + followUpDashed(plan, "route_date");
}

QString routePlanSubtitle(const Json& plan) {
    return u"المنطقة: "_s + followUpNestedText(plan, "zone", "name") + u" | المخزن: "_s + followUpNestedText(plan, "hub", "name") +
           u" | السعة: "_s + followUpDashed(plan, "capacity_limit");
}

QList<Json> routePlanStops(const Json& plan) {
    QList<Json> stops;
    const Json* listed = presentField(plan, "stops");
    if (!listed || !listed->is_array()) return stops;
    for (const Json& stop : *listed) stops << (stop.is_object() ? stop : Json::object());
    return stops;
}

QString routeStopStatusLabel(const Json& stop) {
    const QString status = followUpStatusOf(stop);
    if (status == u"done"_s) return u"تم"_s;
    if (status == u"skipped"_s) return u"اتعدى"_s;
    if (status == u"failed"_s) return u"فشل"_s;
    return u"مستني"_s;
}

bool routeStopIsDone(const Json& stop) { return followUpStatusOf(stop) == u"done"_s; }

QString routeStopOrder(const Json& stop) { return followUpDashed(stop, "stop_order"); }

QString routeStopTitle(const Json& stop) { return followUpNestedText(stop, "shipment", "tracking_number"); }

QString routeStopCustomer(const Json& stop) {
    const Json shipment = nestedRecord(stop, "shipment");
    return followUpDashed(shipment, "customer_name") + u" - "_s + followUpDashed(shipment, "city");
}

QString routeStopAddress(const Json& stop) { return followUpNestedText(stop, "shipment", "customer_address"); }

QString deliveryAttemptLabel(const Json& attempt) {
    const QString status = followUpDashed(attempt, "status");
    if (status == u"failed"_s) return AppLocaleRegistry::isEn() ? u"Failed"_s : u"فشل"_s;
    return ShipmentStatusLabel::forAnyValue(status);
}

quint32 deliveryAttemptColour(const Json& attempt) {
    const QString status = followUpDashed(attempt, "status");
    if (status == u"failed"_s) return AppPalette::red500;
    return shipmentStatusColor(status, AppPalette::amber500);
}

QString deliveryAttemptNumber(const Json& attempt) { return followUpDashed(attempt, "attempt_no"); }

QString deliveryAttemptTitle(const Json& attempt) {
    return followUpNestedText(attempt, "shipment", "tracking_number") + u" - "_s + deliveryAttemptLabel(attempt);
}

QString deliveryAttemptCourier(const Json& attempt) {
    return u"المندوب: "_s + followUpNestedText(attempt, "courier", "full_name");
}

QString deliveryAttemptReason(const Json& attempt) {
    return u"السبب: "_s + followUpDashed(attempt, "reason") + u" | الجاي: "_s +
           storedTimeText(presentField(attempt, "next_attempt_at"));
}

QList<AttemptOutcomeChoice> attemptOutcomeChoices() {
    return {{u"delivered"_s, u"اتسلمت"_s},
            {u"partial_delivered"_s, u"تسليم جزئي"_s},
            {u"failed"_s, u"فشلت"_s},
            {u"rescheduled"_s, u"اتأجلت"_s},
            {u"returned"_s, u"مرتجع"_s}};
}

std::optional<qint64> autoAssignZone(const QString& typed) {
    return parseInteger(normalizeLocalizedDigits(typed).trimmed());
}

int autoAssignLimit(const QString& typed) {
    const std::optional<qint64> limit = parseInteger(normalizeLocalizedDigits(typed).trimmed());
    if (!limit || *limit < std::numeric_limits<int>::min() || *limit > std::numeric_limits<int>::max())
        return autoAssignDefaultLimit;
    return int(*limit);
}

QString routeOptimizedText(qint64 updated) { return u"اترتبت %1 نقطة في المسار"_s.arg(updated); }

QString shipmentsAutoAssignedText(qint64 assigned) { return u"اتوزع %1 شحنة تلقائيا"_s.arg(assigned); }

}  // namespace tarvo
