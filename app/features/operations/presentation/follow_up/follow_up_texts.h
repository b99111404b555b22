#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What the cards of the advanced operations page say about a delayed shipment, a route plan and its
// stops, and a delivery attempt, read from the backend's rows by key, in the interface language in
// force. A missing text shows "-".

// A stored time as "yyyy/MM/dd HH:mm", as written (a text with a zone or offset in UTC, never moved to
// local time); "-" for anything that is not a readable date-time text.
QString storedTimeText(const Json* value);
// The nested object under the key, or an empty object when the value is not one.
Json nestedRecord(const Json& row, const char* key);

// Delayed shipment.
// "tracking number - customer name".
QString delayedShipmentTitle(const Json& row);
QString delayedShipmentPhone(const Json& row);
// "city (zone name)".
QString delayedShipmentPlace(const Json& row);
// The merchant's store name, else its full name.
QString delayedShipmentMerchant(const Json& row);
// The courier's full name, else "من غير مندوب" / "No courier".
QString delayedShipmentCourier(const Json& row);
// "آخر تحديث: " and the stored time of its last change.
QString delayedShipmentUpdated(const Json& row);

// Route plan.
// "شغال", "خلص", "اتلغى", anything else "مسودة".
QString routePlanStatusLabel(const Json& plan);
// Only an active plan shows green.
bool routePlanIsActive(const Json& plan);
// "courier - route day".
QString routePlanTitle(const Json& plan);
// "المنطقة: zone | المخزن: hub | السعة: capacity".
QString routePlanSubtitle(const Json& plan);
// The plan's stops in the order given (not sorted); an element that is no object reads as an empty stop.
QList<Json> routePlanStops(const Json& plan);

// Route stop.
// "تم", "اتعدى", "فشل", anything else "مستني"; only a done stop shows green.
QString routeStopStatusLabel(const Json& stop);
bool routeStopIsDone(const Json& stop);
QString routeStopOrder(const Json& stop);
QString routeStopTitle(const Json& stop);
// "customer - city", and the address under it.
QString routeStopCustomer(const Json& stop);
QString routeStopAddress(const Json& stop);

// Delivery attempt.
// "Failed"/"فشل" for a failed attempt, else the shipment-status label of the value (the value itself
// when it names no status), "-" without one; in the interface language.
QString deliveryAttemptLabel(const Json& attempt);
// Red for a failed attempt, else the status colour, amber when the value names no status.
quint32 deliveryAttemptColour(const Json& attempt);
QString deliveryAttemptNumber(const Json& attempt);
// "tracking number - label".
QString deliveryAttemptTitle(const Json& attempt);
// "المندوب: courier", and under it "السبب: reason | الجاي: next attempt".
QString deliveryAttemptCourier(const Json& attempt);
QString deliveryAttemptReason(const Json& attempt);

// The outcomes an attempt may be recorded with, in the order offered, with their labels.
struct AttemptOutcomeChoice {
    QString value;
    QString label;
};
QList<AttemptOutcomeChoice> attemptOutcomeChoices();

// Automatic assignment: the zone typed, as a whole number (none for all zones when it is not one), and
// the number of shipments, 50 when it is not a whole number. Localized digits are read as digits.
std::optional<qint64> autoAssignZone(const QString& typed);
int autoAssignLimit(const QString& typed);

// What the page says once a change went through.
QString routeOptimizedText(qint64 updated);
QString shipmentsAutoAssignedText(qint64 assigned);

}  // namespace tarvo
