/*
 * Combines the day's report with the list of active shipments into one set of figures. The report
 * is read leniently: a wrong shape at any level ends as an empty object or null, and so as 0.
 */
#include "features/courier/data/models/courier_day_stats.h"

#include "core/utils/finite_number.h"
#include "core/utils/flexible_number.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

namespace {

// Returns a reference, either into the object or to a shared null, so the object must outlive its
// use.
const Json& memberOf(const Json& object, const char* key) {
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

qint64 countOf(const Json& counts, const char* key) {
    const Json& value = memberOf(counts, key);
    // Tested first because is_number_integer is also true for unsigned values, and one beyond the
    // qint64 range must not be read directly.
    if (value.is_number_unsigned()) return truncateToInteger(double(value.get<quint64>())).value_or(0);
    if (value.is_number_integer()) return value.get<qint64>();
    if (value.is_number_float()) return truncateToInteger(value.get<double>()).value_or(0);
    return 0;
}

}  // namespace

double CourierDayStats::number(const Json& value) { return flexibleDouble(value).value_or(0); }

Json CourierDayStats::nestedMap(const Json& value) { return value.is_object() ? value : Json::object(); }

CourierDayStats CourierDayStats::from(const QList<Shipment>& shipments, const std::optional<Json>& report,
                                      bool hasError, bool isLoading) {
    const Json whole = report ? *report : Json::object();
    // nestedMap returns a copy, which is needed here: memberOf points into a temporary that is
    // gone after this statement.
    const Json money = nestedMap(memberOf(nestedMap(whole), "money"));
    const Json counts = nestedMap(memberOf(nestedMap(whole), "counts"));
    const qint64 delivered = countOf(counts, "delivered");
    const qint64 partial = countOf(counts, "partial_delivered");

    CourierDayStats stats;
    stats.hasReport = report.has_value();
    stats.isLoading = isLoading;
    stats.hasError = hasError;
    stats.active = shipments.size();
    stats.returned = countOf(counts, "returned");
    stats.done = delivered + partial;
    // With 5 delivered, 2 partial, 3 active and 1 returned, done is 7 and total 11.
    stats.total = stats.done + stats.active + stats.returned;
    for (const Shipment& shipment : shipments) stats.expectedCod += shipment.amountToCollect;
    stats.cashInHand = number(memberOf(money, "cash_in_hand"));
    // A booked commission of 0 counts as present and is kept; only null or absence falls back to
    // the total.
    const Json& booked = memberOf(money, "booked_commission");
    stats.commission = number(booked.is_null() ? memberOf(money, "total_commission") : booked);
    return stats;
}

}  // namespace tarvo
