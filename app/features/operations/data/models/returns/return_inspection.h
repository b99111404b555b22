#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What the warehouse found when it inspected a return, and whether its return fee is deducted from the
// merchant.
struct ReturnInspection {
    QString returnId;
    QString itemCondition;  // "unknown", "sealed", "opened", "damaged", "missing" or "partial"
    std::optional<QString> notes;
    double returnShippingFee = 0;
    bool applyDeduction = false;

    // "item_condition", "inspection_notes" (trimmed, only when not blank), "return_shipping_fee",
    // "apply_deduction"; the id travels in the path.
    Json toJson() const;
};

}  // namespace tarvo
