#pragma once

#include <QtCore/QDateTime>
#include <utility>

namespace tarvo {

// The periods the carriers report can cover, in the order they are offered.
enum class SellerPeriod { thisMonth, lastMonth, last7Days, last30Days };

inline constexpr SellerPeriod everySellerPeriod[] = {SellerPeriod::thisMonth, SellerPeriod::lastMonth,
                                                     SellerPeriod::last7Days, SellerPeriod::last30Days};

// The first and last local day of the period as seen at `now`, each at its local midnight (the start
// of the day where a time change skips midnight). Days are stepped back by the calendar, so a time
// change never moves the first day.
std::pair<QDateTime, QDateTime> sellerPeriodRange(SellerPeriod period, const QDateTime& now);

}  // namespace tarvo
