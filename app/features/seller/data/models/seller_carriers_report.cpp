/*
 * Turns the data object of a carriers answer into a report and sums two figures over its carriers.
 * Period bounds are read first as text and then as dates, each with its own fallback, while the
 * totals come from a nested object and the carriers from an array. The two sums are worked out
 * from the carriers on each call, so they follow a later change to that list.
 */
#include "features/seller/data/models/seller_carriers_report.h"

#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "features/seller/data/models/seller_json_rules.h"

namespace tarvo {

namespace {

std::optional<QDateTime> periodBound(const Json* period, const char* key) {
    if (!period) return std::nullopt;
    const std::optional<QString> text = anyTextField(presentField(*period, key));
    return text ? parseIsoDateTime(*text) : std::nullopt;
}

}  // namespace

double SellerCarriersReport::moneyWithCarriers() const {
    double sum = 0;
    for (const SellerCarrier& carrier : carriers) sum += carrier.money.balance;
    return sum;
}

qint64 SellerCarriersReport::returnsWaiting() const {
    qint64 sum = 0;
    for (const SellerCarrier& carrier : carriers) sum += carrier.returnsWaiting;
    return sum;
}

SellerCarriersReport SellerCarriersReport::fromJson(const Json& data, const QDateTime& now) {
    const Json* period = data.is_object() ? objectField(data, "period") : nullptr;
    const Json* given = data.is_object() ? objectField(data, "totals") : nullptr;
    // Without a totals object an empty one is read instead, so the counts become 0 while the
    // delivery rate stays none.
    const Json totals = given ? *given : Json::object();
    // The local date is taken before the month is cut from it: late on the 31st in UTC can already
    // be the 1st of the next month for the user, and the fallback must start in the user's month.
    const QDate today = now.toLocalTime().date();
    SellerCarriersReport report;
    report.from = periodBound(period, "from").value_or(QDate(today.year(), today.month(), 1).startOfDay());
    report.to = periodBound(period, "to").value_or(now.toLocalTime());
    report.readyToHand = sellerInteger(data, "ready_to_hand");
    report.carriers = sellerObjects<SellerCarrier>(data, "carriers", &SellerCarrier::fromJson);
    report.handed = sellerInteger(totals, "handed");
    report.delivered = sellerInteger(totals, "delivered");
    report.returned = sellerInteger(totals, "returned");
    report.withCarrier = sellerInteger(totals, "with_carrier");
    report.deliveryRate = sellerOptionalRate(totals, "delivery_rate");
    return report;
}

}  // namespace tarvo
