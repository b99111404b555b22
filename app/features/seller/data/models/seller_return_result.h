#pragma once

#include "core/utils/json.h"
#include "features/seller/data/models/seller_order_brief.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The outcome of one code of a returns receipt: "received", "already", "not_returned", "missing" or
// another code of the server's, with the order it matched and the server's reason when it has them.
struct SellerReturnResult {
    QString code;
    QString result;
    std::optional<SellerOrderBrief> shipment;
    std::optional<QString> error;

    static SellerReturnResult fromJson(const Json& json);
    // A code the server found no order for.
    static SellerReturnResult missing(const QString& code);
};

}  // namespace tarvo
