/*
 * Turns the raw performance report into typed figures and a short list of latest shipments.
 * fromJson picks the nested objects, then reads counts through wholeNumber, amounts through
 * CourierDayStats::number and row texts through textOf. Bad input does not stop the reading: a
 * missing or misshapen part gives 0, an empty text or an empty list.
 */
#include "features/courier/data/models/courier_performance_report.h"

#include "core/utils/finite_number.h"
#include "features/courier/data/models/courier_day_stats.h"

namespace tarvo {

namespace {

// Accepts a value that is no object and answers null, so lookups can be chained: when "counts" is
// missing, each count read from it is null as well and ends as 0. The reference points into the
// given object or to the shared null.
const Json& reportMember(const Json& object, const char* key) {
    static const Json absent;
    if (!object.is_object()) return absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

// A value shown as text: a text as it is, a number or flag as written; none for null or a container.
std::optional<QString> textOf(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    // The JSON form serves as the text: the number 1042 gives 1042 and a true flag gives true.
    if (value.is_number() || value.is_boolean()) return QString::fromStdString(value.dump());
    return std::nullopt;
}

}  // namespace

// Fractions are cut off, not rounded, so 3.9 gives 3. Flags, null and containers give 0.
qint64 CourierPerformanceReport::wholeNumber(const Json& value) {
    if (value.is_number_integer()) return value.get<qint64>();
    if (value.is_number_unsigned()) return truncateToInteger(double(value.get<quint64>())).value_or(0);
    if (value.is_number_float()) return truncateToInteger(value.get<double>()).value_or(0);
    // Unlike the counts in CourierDayStats, a text is accepted here, with blanks around it removed
    // first; one that does not parse gives 0.
    if (value.is_string()) return parseInteger(QString::fromStdString(value.get<std::string>()).trimmed()).value_or(0);
    return 0;
}

CourierPerformanceReport CourierPerformanceReport::fromJson(const Json& report) {
    const Json& counts = reportMember(report, "counts");
    const Json& money = reportMember(report, "money");
    const Json& rates = reportMember(report, "commission_settings");
    const auto amount = [](const Json& object, const char* key) { return CourierDayStats::number(reportMember(object, key)); };

    CourierPerformanceReport read;
    read.delivered = wholeNumber(reportMember(counts, "delivered"));
    read.partialDelivered = wholeNumber(reportMember(counts, "partial_delivered"));
    read.rescheduled = wholeNumber(reportMember(counts, "rescheduled"));
    read.returned = wholeNumber(reportMember(counts, "returned"));
    read.active = wholeNumber(reportMember(counts, "active"));
    read.missing = wholeNumber(reportMember(counts, "missing"));
    read.attempts = wholeNumber(reportMember(counts, "attempts"));
    read.collectedCod = amount(money, "collected_cod");
    read.cashInHand = amount(money, "cash_in_hand");
    read.totalCommission = amount(money, "total_commission");
    // Both commissions are kept side by side, without the choice between them that
    // CourierDayStats::from makes.
    read.bookedCommission = amount(money, "booked_commission");
    read.deliveryRate = amount(rates, "delivery");
    read.partialRate = amount(rates, "partial_delivery");
    read.returnRate = amount(rates, "return");
    read.rescheduleRate = amount(rates, "reschedule");
    const Json& latest = reportMember(report, "latest_shipments");
    if (latest.is_array()) {
        for (const Json& row : latest) {
            if (!row.is_object()) continue;
            // Tested after the skip above, so a row that is no object takes no place among the
            // latestShown rows. The report's own order is kept.
            if (read.latest.size() == latestShown) break;
            // A missing tracking number stays absent, while a missing status or date becomes an
            // empty text.
            read.latest.append({textOf(reportMember(row, "tracking_number")),
                                textOf(reportMember(row, "status")).value_or(QString()),
                                textOf(reportMember(row, "created_at")).value_or(QString()),
                                amount(row, "collected_amount")});
        }
    }
    return read;
}

}  // namespace tarvo
