/*
 * Reads a merchant's settlement figures for one period straight from the JSON fields. Nothing is
 * read until "found" proves to be the boolean true, and each later field then falls back on its
 * own, so one bad value does not spoil the rest.
 */
#include "features/money/data/models/merchant_settlement_preview.h"

#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

qint64 countOf(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    return value ? flexibleInt(*value).value_or(0) : 0;
}

// The pointer may be null and is passed on as it is, whereas countOf tests it before
// dereferencing.
double amountOf(const Json& object, const char* key) {
    return tolerantNumberField(presentField(object, key)).value_or(0);
}

}  // namespace

MerchantSettlementPreview MerchantSettlementPreview::fromJsonSafe(const Json& value) {
    const Json* found = value.is_object() ? presentField(value, "found") : nullptr;
    // The type is tested before the conversion, so a 1 or the text "true" counts as not found.
    if (!found || !found->is_boolean() || !found->get<bool>()) return {};
    MerchantSettlementPreview preview;
    preview.found = true;
    preview.merchantId = anyTextField(presentField(value, "merchant_id")).value_or(QString());
    preview.periodStart = lenientDateTimeField(presentField(value, "period_start"));
    preview.periodEnd = lenientDateTimeField(presentField(value, "period_end"));
    preview.totalCount = countOf(value, "total_count");
    preview.deliveredCount = countOf(value, "delivered_count");
    preview.returnedCount = countOf(value, "returned_count");
    preview.deliveredCod = amountOf(value, "delivered_cod");
    preview.shippingFees = amountOf(value, "shipping_fees");
    preview.netPayout = amountOf(value, "net_payout");
    preview.settlementAmount = amountOf(value, "settlement_amount");
    // Assigned just when there is a text, as an empty fallback would wipe out the default "none".
    if (const auto action = anyTextField(presentField(value, "action"))) preview.action = *action;
    return preview;
}

}  // namespace tarvo
