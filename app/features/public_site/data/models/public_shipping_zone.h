#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// One delivery zone a company prices publicly.
struct PublicShippingZone {
    qint64 zoneId = 0;
    QString zoneName;

    // Needs a numeric "zone_id" (its integer part is kept) and a text "zone_name"; anything else is a
    // TypeError.
    static PublicShippingZone fromJson(const Json& json);

    friend bool operator==(const PublicShippingZone&, const PublicShippingZone&) = default;
};

}  // namespace tarvo
