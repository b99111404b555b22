#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// The signed-in merchant's shipments by stage. Only an answer that says "found": true is found; any
// other answer is this all-zero record.
struct MerchantPortalSummary {
    bool found = false;
    QString merchantId;
    qint64 totalShipments = 0;
    qint64 awaitingPickup = 0;
    qint64 inWarehouse = 0;
    qint64 inDelivery = 0;         // with a courier
    qint64 needsAttention = 0;     // stuck, or delivery attempts exhausted
    qint64 returnsPending = 0;     // on their way back to the merchant
    qint64 returnedToMerchant = 0;

    // Any JSON value; never fails.
    static MerchantPortalSummary fromJsonSafe(const Json& value);

    friend bool operator==(const MerchantPortalSummary&, const MerchantPortalSummary&) = default;
};

}  // namespace tarvo
