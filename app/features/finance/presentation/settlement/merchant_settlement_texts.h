#pragma once

#include <QtCore/QString>

namespace tarvo {

// The composed texts of the merchant settlement page, in the interface language in force.

// "12 شحنة" / "12 shipments".
QString settlementShipmentCount(qint64 count);
// The delivered share of all shipments as a whole percentage, 0 with no shipments: 7 of 9 is 78.
int settlementSuccessPercent(qint64 delivered, qint64 total);
// "تسليم 78%" / "Delivered 78%".
QString settlementSuccessBadge(int percent);
// "Fees 250 EGP".
QString settlementFeesBadge(double fees);
// "Issue a settlement statement for 1,250 EGP? It will appear in the merchant account for review and
// confirmation before payout."
QString confirmSettlementMessage(double netPayout);

}  // namespace tarvo
