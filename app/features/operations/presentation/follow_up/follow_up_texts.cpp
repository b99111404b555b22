/*
 * Turns backend rows into the texts, colours and choices of the follow-up page, and reads the
 * numbers typed for automatic assignment. The row readers go through a few small helpers that
 * replace a missing field or nested object with a fallback, so an incomplete row still gives a
 * full line of text. Status checks compare the backend's own values, and trText picks the wording
 * afterwards, so the language does not affect the logic. Nothing is stored between calls.
 */
#include "features/operations/presentation/follow_up/follow_up_texts.h"

#include "core/localization/app_localization_context.h"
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

// The assignment dialog starts its field with the same number as text; keep the two equal.
constexpr int autoAssignDefaultLimit = 50;

// The base of the readers below: a field that yields no text gives the caller's fallback.
QString followUpTextOr(const Json& row, const char* key, const QString& missing) {
    return anyTextField(presentField(row, key)).value_or(missing);
}

QString followUpDashed(const Json& row, const char* key) { return followUpTextOr(row, key, u"-"_s); }

// A missing nested object reads as an empty one, so both a missing object and a missing key in it
// end as "-".
QString followUpNestedText(const Json& row, const char* object, const char* key) {
    return followUpDashed(nestedRecord(row, object), key);
}

// Empty and not "-" when missing, so it equals none of the known statuses and the label functions
// fall through to their last return.
QString followUpStatusOf(const Json& row) { return followUpTextOr(row, "status", QString()); }

}  // namespace

// Accepts a null pointer, so the result of presentField can be passed straight in. The pointer has
// to be tested before the type is asked for.
QString storedTimeText(const Json* value) {
    if (!value || !value->is_string()) return u"-"_s;
    const std::optional<QDateTime> read = readIsoDateTime(QString::fromStdString(value->get<std::string>()));
    if (!read) return u"-"_s;
    // A time without a zone is shown as written. One with an offset is moved to UTC: 22:30 at
    // +03:00 shows as 19:30.
    const QDateTime shown = read->timeSpec() == Qt::LocalTime ? *read : read->toUTC();
    return shown.toString(u"yyyy/MM/dd HH:mm"_s);
}

// Returns a copy, so the result stays valid on its own, and callers can read keys from it without
// testing for null.
Json nestedRecord(const Json& row, const char* key) {
    if (const Json* nested = objectField(row, key)) return *nested;
    return Json::object();
}

// Each half falls back separately: number 123 without a customer name gives "123 - -".
QString delayedShipmentTitle(const Json& row) { return followUpDashed(row, "tracking_number") + u" - "_s + followUpDashed(row, "customer_name"); }

QString delayedShipmentPhone(const Json& row) { return followUpDashed(row, "customer_phone"); }

// The brackets stay even without a zone, as in "Giza (-)".
QString delayedShipmentPlace(const Json& row) {
    return followUpDashed(row, "city") + u" ("_s + followUpNestedText(row, "zone", "name") + u")"_s;
}

// Tries the store name first, then the full name, and ends as "-" when the merchant has neither or
// is missing altogether.
QString delayedShipmentMerchant(const Json& row) {
    const Json merchant = nestedRecord(row, "merchant");
    if (const std::optional<QString> store = anyTextField(presentField(merchant, "store_name"))) return *store;
    return followUpDashed(merchant, "full_name");
}

QString delayedShipmentCourier(const Json& row) {
    return followUpTextOr(nestedRecord(row, "courier"), "full_name", trText(u"من غير مندوب"_s, u"No courier"_s));
}

QString delayedShipmentUpdated(const Json& row) {
    return trText(u"آخر تحديث: "_s, u"Last update: "_s) + storedTimeText(presentField(row, "updated_at"));
}

// Draft is the fallback and not a tested value, so a missing or unknown status also reads as a
// draft.
QString routePlanStatusLabel(const Json& plan) {
    const QString status = followUpStatusOf(plan);
    if (status == u"active"_s) return trText(u"شغال"_s, u"Active"_s);
    if (status == u"completed"_s) return trText(u"خلص"_s, u"Completed"_s);
    if (status == u"cancelled"_s) return trText(u"اتلغى"_s, u"Cancelled"_s);
    return trText(u"مسودة"_s, u"Draft"_s);
}

bool routePlanIsActive(const Json& plan) { return followUpStatusOf(plan) == u"active"_s; }

QString routePlanTitle(const Json& plan) {
    return followUpNestedText(plan, "courier", "full_name") + u" - "_s + followUpDashed(plan, "route_date");
}

// The separators belong to the translated labels, spaces included, so each part keeps its place
// when its value is only "-".
QString routePlanSubtitle(const Json& plan) {
    return trText(u"المنطقة: "_s, u"Zone: "_s) + followUpNestedText(plan, "zone", "name") +
           trText(u" | المخزن: "_s, u" | Hub: "_s) + followUpNestedText(plan, "hub", "name") +
           trText(u" | السعة: "_s, u" | Capacity: "_s) + followUpDashed(plan, "capacity_limit");
}

// Anything but an array gives no stops. An element that is no object still takes its place as an
// empty stop, so the count matches the backend's list: an object followed by null gives two stops,
// the second made of dashes.
QList<Json> routePlanStops(const Json& plan) {
    QList<Json> stops;
    const Json* listed = presentField(plan, "stops");
    if (!listed || !listed->is_array()) return stops;
    for (const Json& stop : *listed) stops << (stop.is_object() ? stop : Json::object());
    return stops;
}

// Pending is the fallback, for a missing status as well as for an unknown one.
QString routeStopStatusLabel(const Json& stop) {
    const QString status = followUpStatusOf(stop);
    if (status == u"done"_s) return trText(u"تم"_s, u"Done"_s);
    if (status == u"skipped"_s) return trText(u"اتعدى"_s, u"Skipped"_s);
    if (status == u"failed"_s) return trText(u"فشل"_s, u"Failed"_s);
    return trText(u"مستني"_s, u"Pending"_s);
}

bool routeStopIsDone(const Json& stop) { return followUpStatusOf(stop) == u"done"_s; }

QString routeStopOrder(const Json& stop) { return followUpDashed(stop, "stop_order"); }

QString routeStopTitle(const Json& stop) { return followUpNestedText(stop, "shipment", "tracking_number"); }

// The customer and city come from the stop's nested shipment, not from the stop; without a
// shipment the line is "- - -".
QString routeStopCustomer(const Json& stop) {
    const Json shipment = nestedRecord(stop, "shipment");
    return followUpDashed(shipment, "customer_name") + u" - "_s + followUpDashed(shipment, "city");
}

QString routeStopAddress(const Json& stop) { return followUpNestedText(stop, "shipment", "customer_address"); }

// "failed" is answered here before the shared shipment labels are asked, so an attempt keeps its
// own wording for it.
QString deliveryAttemptLabel(const Json& attempt) {
    const QString status = followUpDashed(attempt, "status");
    if (status == u"failed"_s) return trText(u"فشل"_s, u"Failed"_s);
    return ShipmentStatusLabel::forAnyValue(status);
}

// Tests "failed" first, as deliveryAttemptLabel does; keep the two in step so that text and colour
// agree. Amber is handed over as the colour for a value with no status colour.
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
    return trText(u"المندوب: "_s, u"Courier: "_s) + followUpNestedText(attempt, "courier", "full_name");
}

QString deliveryAttemptReason(const Json& attempt) {
    return trText(u"السبب: "_s, u"Reason: "_s) + followUpDashed(attempt, "reason") +
           trText(u" | الجاي: "_s, u" | Next: "_s) + storedTimeText(presentField(attempt, "next_attempt_at"));
}

// The value is what gets recorded and the label is only shown. The attempt dialog looks up
// "failed" to preselect it, so that value has to stay in the list.
QList<AttemptOutcomeChoice> attemptOutcomeChoices() {
    return {{u"delivered"_s, trText(u"اتسلمت"_s, u"Delivered"_s)},
            {u"partial_delivered"_s, trText(u"تسليم جزئي"_s, u"Partially delivered"_s)},
            {u"failed"_s, trText(u"فشلت"_s, u"Failed"_s)},
            {u"rescheduled"_s, trText(u"اتأجلت"_s, u"Rescheduled"_s)},
            {u"returned"_s, trText(u"مرتجع"_s, u"Returned"_s)}};
}

// Digits are converted and spaces trimmed before parsing: " ٧ " gives 7, and a blank text gives no
// zone.
std::optional<qint64> autoAssignZone(const QString& typed) {
    return parseInteger(normalizeLocalizedDigits(typed).trimmed());
}

int autoAssignLimit(const QString& typed) {
    const std::optional<qint64> limit = parseInteger(normalizeLocalizedDigits(typed).trimmed());
    // The range is tested before narrowing to int, which could otherwise change the number.
    // 3000000000 is above the largest 32-bit int, so it gives 50 like text that is no number.
    if (!limit || *limit < std::numeric_limits<int>::min() || *limit > std::numeric_limits<int>::max())
        return autoAssignDefaultLimit;
    return int(*limit);
}

// A plain %1 writes the digits 0-9 in both languages; 12 gives "12 stops arranged on the route".
QString routeOptimizedText(qint64 updated) {
    return trText(u"اترتبت %1 نقطة في المسار"_s, u"%1 stops arranged on the route"_s).arg(updated);
}

QString shipmentsAutoAssignedText(qint64 assigned) {
    return trText(u"اتوزع %1 شحنة تلقائيا"_s, u"%1 shipments assigned automatically"_s).arg(assigned);
}

}  // namespace tarvo
