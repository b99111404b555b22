#include "features/dashboard/data/models/merchant_portal_home_data.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/flexible_number.h"
#include "core/utils/iso_date_time.h"

namespace tarvo {

namespace {

// Present, not null.
const Json* member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

double money(const Json& object, const char* key) {
    const Json* value = member(object, key);
    return value ? flexibleDouble(*value).value_or(0) : 0;
}

qint64 count(const Json& object, const char* key) {
    const Json* value = member(object, key);
    return value ? flexibleInt(*value).value_or(0) : 0;
}

bool isFound(const Json& value) {
    if (!value.is_object()) return false;
    const Json* found = member(value, "found");
    return found && found->is_boolean() && found->get<bool>();
}

}  // namespace

MerchantPortalSummary MerchantPortalSummary::fromJsonSafe(const Json& value) {
    if (!isFound(value)) return {};
    return {.found = true, .inDelivery = count(value, "in_delivery")};
}

MerchantPayoutSummary MerchantPayoutSummary::fromJsonSafe(const Json& value) {
    if (!isFound(value)) return {};
    MerchantPayoutSummary summary{.found = true,
                                  .awaitingPayoutCount = count(value, "awaiting_payout_count"),
                                  .awaitingPayoutAmount = money(value, "awaiting_payout_amount"),
                                  .releasedUnpaidCount = count(value, "released_unpaid_count"),
                                  .releasedUnpaidAmount = money(value, "released_unpaid_amount")};
    if (const Json* paidAt = member(value, "last_paid_at")) summary.lastPaidAt = parseIsoDateTime(jsonText(*paidAt));
    if (member(value, "last_paid_amount")) summary.lastPaidAmount = money(value, "last_paid_amount");
    return summary;
}

}  // namespace tarvo
