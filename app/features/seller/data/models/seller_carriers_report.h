#pragma once

#include "core/utils/json.h"
#include "features/seller/data/models/seller_carrier.h"

#include <QtCore/QList>

namespace tarvo {

// The seller's carriers report for one period; only what the app reads of it so far.
struct SellerCarriersReport {
    QList<SellerCarrier> carriers;  // in the backend's order

    // Read from the answer's data object: the object elements of "carriers", other elements skipped;
    // a missing "carriers" or one that is not a list gives none.
    static SellerCarriersReport fromJson(const Json& data);
};

}  // namespace tarvo
