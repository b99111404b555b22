#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// The backend's price of one parcel for a zone and weight.
struct PublicShippingQuote {
    QString zoneName;
    double extraWeightFee = 0;
    double finalCost = 0;

    // Reads the quote's "data" object: absent or null values read as empty or 0, and a value of the
    // wrong kind in any key of the quote (also "company_name", "weight_kg", "base_cost") is a TypeError.
    static PublicShippingQuote fromJson(const Json& json);

    friend bool operator==(const PublicShippingQuote&, const PublicShippingQuote&) = default;
};

}  // namespace tarvo
