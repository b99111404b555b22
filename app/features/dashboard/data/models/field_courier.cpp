/*
 * Reads one courier's row and decides whether that courier has gone quiet while carrying
 * shipments.
 */
#include "features/dashboard/data/models/field_courier.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

constexpr qint64 silenceMs = 30 * 60 * 1000;

}  // namespace

FieldCourier FieldCourier::fromJson(const Json& row) {
    FieldCourier courier;
    courier.name = anyTextField(presentField(row, "name")).value_or(QString()).trimmed();
    courier.activeCount = countField(row, "active_count");
    courier.deliveredToday = countField(row, "delivered_today");
    if (const Json* cash = presentField(row, "cash_on_hand")) courier.cashOnHand = flexibleDouble(*cash).value_or(0);
    courier.online = isJsonTrue(presentField(row, "is_online"));
    // An unreadable time leaves lastSeen empty, which silentFor treats as never seen.
    if (const std::optional<QDateTime> seen = lenientDateTimeField(presentField(row, "last_seen_at")))
        courier.lastSeen = seen->toLocalTime();
    return courier;
}

// A courier carrying nothing is never silent, whatever the last position. The limit is strict:
// exactly 30 minutes is not silent yet, one millisecond more is, and a last-seen time later than
// `now` is not.
bool FieldCourier::silentFor(const QDateTime& now) const {
    if (activeCount <= 0) return false;
    return !lastSeen || lastSeen->msecsTo(now) > silenceMs;
}

}  // namespace tarvo
