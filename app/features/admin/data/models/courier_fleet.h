#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QtGlobal>

namespace tarvo {

// A courier's shipment capacity when the directory names none.
inline constexpr qint64 defaultCourierCapacity = 35;

// The rows of an ops summary answer (as LaravelCourierApi::opsSummary gives it): a list itself; else, of
// an object, its "data" (when not null) as a list, or that object's "rows" list; anything else has no
// rows. Only objects are kept.
QList<Json> opsSummaryRowsOf(const Json& answer);

// The directory's couriers, in its order, each with "custody_count", "active_count" and "return_count"
// of its summary row (matched by the text form of "courier_id"; a later row wins; 0 without a row or a
// count) and "cash_in_hand" a copy of "wallet_balance" (0 when missing).
QList<Json> mergeCourierSummary(QList<Json> couriers, const QList<Json>& summaryRows);

// The couriers shown: those whose id is the "profile_id" of no join request that is not "approved".
QList<Json> listedCouriers(const QList<Json>& couriers, const QList<Json>& joinRequests);

// A courier record's numbers, read tolerantly: a missing or unreadable value reads as 0 (the capacity
// as defaultCourierCapacity); counts drop their fraction.
double courierAmount(const Json& courier, const char* key);
qint64 courierCount(const Json& courier, const char* key);
qint64 courierCapacity(const Json& courier);

bool isCourierOnline(const Json& courier);
// The cash limit counts only above 0.
bool isOverCashLimit(const Json& courier);
// Custody equal to the capacity is not over it.
bool isOverCapacity(const Json& courier);

// The page's five headline figures over the listed couriers.
struct CourierTiles {
    qsizetype total = 0;
    qsizetype online = 0;
    qsizetype disabled = 0;
    qint64 inCustody = 0;
    qsizetype overCashLimit = 0;
    friend bool operator==(const CourierTiles&, const CourierTiles&) = default;
};
CourierTiles courierTiles(const QList<Json>& listed);

// Whether a join request of the list is "pending".
bool hasPendingJoinRequest(const QList<Json>& joinRequests);

}  // namespace tarvo
