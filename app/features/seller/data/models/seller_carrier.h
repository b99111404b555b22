#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// An outside carrier the seller hands orders to.
struct SellerCarrier {
    QString id;
    QString name;
    std::optional<QString> phone;
    bool isActive = true;  // a stopped carrier is offered no new orders

    // Missing members read as their defaults (texts of numbers as their digits); only the JSON boolean
    // false stops a carrier. A value that is not an object throws TypeError.
    static SellerCarrier fromJson(const Json& json);
};

}  // namespace tarvo
