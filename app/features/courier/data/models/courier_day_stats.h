#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

struct Shipment;

// The courier's figures of the day for the dashboard's day summary: counts and money from today's
// performance report, the active count and the cash to collect from the active list. A missing,
// loading or failed report leaves its figures at 0; the flags say why.
struct CourierDayStats {
    bool hasReport = false;
    bool isLoading = false;  // also while an earlier report stays shown during a reload
    bool hasError = false;
    qint64 total = 0;   // delivered + partially delivered + active + returned
    qint64 done = 0;    // delivered + partially delivered
    qint64 active = 0;  // shipments in the active list
    qint64 returned = 0;
    double expectedCod = 0;  // the active shipments' amounts to collect
    double cashInHand = 0;   // custody the courier holds now
    double commission = 0;   // the day's commission

    // Counts are "counts"."delivered", "partial_delivered" and "returned", each a number truncated (0
    // when absent or no number); money is "money"."cash_in_hand" and "booked_commission" (while present
    // and not null), else "total_commission".
    static CourierDayStats from(const QList<Shipment>& shipments, const std::optional<Json>& report, bool hasError,
                                bool isLoading);

    // Lenient readers of figures for display. Any value as a real number: a number as it is, a numeric
    // text (blanks around allowed), else 0. Any value as an object: an object as it is, else an empty one.
    static double number(const Json& value);
    static Json nestedMap(const Json& value);

    friend bool operator==(const CourierDayStats&, const CourierDayStats&) = default;
};

}  // namespace tarvo
