/*
 * Turns a period choice into its first and last local day by calendar steps from today's date.
 */
#include "features/seller/data/models/seller_period.h"

namespace tarvo {

std::pair<QDateTime, QDateTime> sellerPeriodRange(SellerPeriod period, const QDateTime& now) {
    const QDate today = now.toLocalTime().date();
    const QDate firstOfMonth(today.year(), today.month(), 1);
    const auto day = [](QDate date) { return date.startOfDay(); };
    switch (period) {
    case SellerPeriod::thisMonth:
        return {day(firstOfMonth), day(today)};
    case SellerPeriod::lastMonth:
        // On 15 March 2024 this gives 1 to 29 February: one day back from the first of the month
        // finds the last day of a month of any length.
        return {day(firstOfMonth.addMonths(-1)), day(firstOfMonth.addDays(-1))};
    case SellerPeriod::last7Days:
        // Both ends count, so seven days take six steps back: 10 March gives 4 to 10 March.
        return {day(today.addDays(-6)), day(today)};
    case SellerPeriod::last30Days:
        return {day(today.addDays(-29)), day(today)};
    }
    // Reached only by a value outside the enumeration, which is treated as the current month.
    return {day(firstOfMonth), day(today)};
}

}  // namespace tarvo
