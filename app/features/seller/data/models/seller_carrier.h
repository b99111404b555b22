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

    // "id" and "name" must be texts (TypeError otherwise); an absent or null phone is none.
    static SellerCarrier fromJson(const Json& json);
};

}  // namespace tarvo
