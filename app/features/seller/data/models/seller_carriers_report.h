#pragma once

#include "core/utils/json.h"
#include "features/seller/data/models/seller_carrier.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <optional>

namespace tarvo {

// The seller's carriers report for one period: its bounds, the orders ready for a carrier, the period's
// totals and the carriers with their own figures.
struct SellerCarriersReport {
    QDateTime from;
    QDateTime to;
    qint64 readyToHand = 0;
    QList<SellerCarrier> carriers;  // in the backend's order
    qint64 handed = 0;
    qint64 delivered = 0;
    qint64 returned = 0;
    qint64 withCarrier = 0;
    std::optional<double> deliveryRate;  // a percentage

    // The money every carrier holds for the shop, negative balances included.
    double moneyWithCarriers() const;
    // The returns every carrier still has to bring back.
    qint64 returnsWaiting() const;

    // Read from the answer's data object; never fails. A "period" bound that is missing or does not
    // read falls back, at `now`: "from" to local midnight of the month's first day, "to" to `now`. The
    // totals come from "totals" (an object, else none), the ready count from the data object itself;
    // carriers that are not objects are skipped.
    static SellerCarriersReport fromJson(const Json& data, const QDateTime& now = QDateTime::currentDateTime());
};

}  // namespace tarvo
