#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One carrier's figures in one governorate for the report period.
struct SellerCityStats {
    QString city;
    qint64 handed = 0;
    qint64 delivered = 0;
    qint64 returned = 0;
    qint64 withCarrier = 0;
    std::optional<double> deliveryRate;  // a percentage; none when the backend has none

    static SellerCityStats fromJson(const Json& json);
};

}  // namespace tarvo
