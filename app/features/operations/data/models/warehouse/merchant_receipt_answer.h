#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What the warehouse reads from the answer to a merchant receipt (the scan-by-code object). Texts that
// are blank, absent or of another kind count as absent; the answer never fails to read.
struct MerchantReceiptAnswer {
    // "already_received" is the JSON true, or "result" is the text "already_received".
    bool alreadyReceived = false;
    std::optional<QString> trackingNumber;
    // "status", "in_warehouse" when absent: anything else was received into a branch.
    QString status = u"in_warehouse"_s;
    std::optional<QString> customerName;
    std::optional<QString> city;

    bool intoWarehouse() const { return status == u"in_warehouse"; }

    static MerchantReceiptAnswer fromJson(const Json& answer);
};

}  // namespace tarvo
