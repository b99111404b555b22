#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One invoiced shipment of a merchant invoice.
struct MerchantInvoiceLine {
    QString itemId;
    QString shipmentId;
    QString trackingNumber;
    QString statusAtInvoice;
    QString currentStatus;
    QString customerName;
    QString city;
    double deliveredCod = 0;
    double shippingFee = 0;
    double netPayout = 0;
    // How the backend reached the line's amounts, when it says.
    std::optional<Json> explain;

    static MerchantInvoiceLine fromJson(const Json& object);

    friend bool operator==(const MerchantInvoiceLine&, const MerchantInvoiceLine&) = default;
};

}  // namespace tarvo
