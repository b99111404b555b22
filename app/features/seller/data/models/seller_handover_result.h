#pragma once

#include "core/utils/json.h"
#include "features/seller/data/models/seller_order_brief.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// An order a handover refused, with the server's reason code.
struct SellerSkipped {
    SellerOrderBrief order;
    QString reason;
};

// The outcome of one handover to a carrier.
struct SellerHandoverResult {
    std::optional<qint64> runsheetId;  // the handover sheet, a runsheet of the backend
    qint64 handed = 0;
    QList<SellerOrderBrief> shipments;  // the orders handed over
    QList<SellerSkipped> skipped;
    QStringList missing;  // the sent codes that matched no order

    // Read from the answer's data object; a malformed or missing member gives its default.
    static SellerHandoverResult fromJson(const Json& data);
};

}  // namespace tarvo
