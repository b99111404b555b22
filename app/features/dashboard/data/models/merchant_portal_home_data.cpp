/*
 * Reads the two records of the merchant's home, the shipments by stage and the money position.
 * Each reader checks its own answer, so one record can be found while the other stays at its
 * defaults.
 */
#include "features/dashboard/data/models/merchant_portal_home_data.h"

#include "core/utils/json_record_fields.h"
#include "features/dashboard/data/models/merchant_portal_fields.h"

namespace tarvo {

// The stage counts are copied as sent; nothing here checks that they add up to the total.
MerchantPortalSummary MerchantPortalSummary::fromJsonSafe(const Json& value) {
    if (!value.is_object() || !isJsonTrue(presentField(value, "found"))) return {};
    const MerchantFields fields(value);
    MerchantPortalSummary summary;
    summary.found = true;
    summary.merchantId = fields.text("merchant_id");
    summary.totalShipments = fields.count("total_shipments");
    summary.awaitingPickup = fields.count("awaiting_pickup");
    // Counts may arrive as text: "12" reads as 12, and a value that cannot be read becomes 0
    // without affecting the other stages.
    summary.inWarehouse = fields.count("in_warehouse");
    summary.inDelivery = fields.count("in_delivery");
    summary.needsAttention = fields.count("needs_attention");
    summary.returnsPending = fields.count("returns_pending");
    summary.returnedToMerchant = fields.count("returned_to_merchant");
    return summary;
}

// `found` is set only after the check, so a false flag means that the zeros stand for no answer,
// not for a settled balance.
MerchantPayoutSummary MerchantPayoutSummary::fromJsonSafe(const Json& value) {
    if (!value.is_object() || !isJsonTrue(presentField(value, "found"))) return {};
    const MerchantFields fields(value);
    MerchantPayoutSummary summary;
    summary.found = true;
    summary.merchantId = fields.text("merchant_id");
    summary.openBalance = fields.amount("open_balance");
    summary.owedToMerchant = fields.amount("owed_to_merchant");
    summary.merchantOwes = fields.amount("merchant_owes");
    summary.awaitingPayoutCount = fields.count("awaiting_payout_count");
    summary.awaitingPayoutAmount = fields.amount("awaiting_payout_amount");
    summary.releasedUnpaidCount = fields.count("released_unpaid_count");
    summary.releasedUnpaidAmount = fields.amount("released_unpaid_amount");
    summary.lastPaidAt = fields.time("last_paid_at");
    // Kept optional so that a missing amount can be told from a payout of 0, a difference that the
    // plain amounts above lose.
    summary.lastPaidAmount = fields.optionalAmount("last_paid_amount");
    summary.state = fields.text("state");
    return summary;
}

}  // namespace tarvo
