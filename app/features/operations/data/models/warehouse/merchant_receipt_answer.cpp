/*
 * Reads a receipt answer field by field through one text filter, so an unusable field only leaves
 * its own default in place.
 */
#include "features/operations/data/models/warehouse/merchant_receipt_answer.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

std::optional<QString> filledText(const Json& answer, const char* key) {
    // The object test comes first, so a bare array or null answer is never searched for a key.
    const Json* value = answer.is_object() ? presentField(answer, key) : nullptr;
    if (!value || !value->is_string()) return std::nullopt;
    QString text = value->get<QString>();
    if (text.trimmed().isEmpty()) return std::nullopt;
    // Blankness is judged on a trimmed copy; the text returned keeps its outer spaces.
    return text;
}

}  // namespace

MerchantReceiptAnswer MerchantReceiptAnswer::fromJson(const Json& answer) {
    MerchantReceiptAnswer read;
    read.alreadyReceived = (answer.is_object() && isJsonTrue(presentField(answer, "already_received"))) ||
                           filledText(answer, "result") == u"already_received"_s;
    read.trackingNumber = filledText(answer, "tracking_number");
    // Assigned only when filled, which lets the struct's "in_warehouse" default survive.
    if (auto status = filledText(answer, "status")) read.status = *status;
    read.customerName = filledText(answer, "customer_name");
    read.city = filledText(answer, "city");
    return read;
}

}  // namespace tarvo
