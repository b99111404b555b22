/*
 * Reads the merchant's money position in two steps: a check that the answer was found, then one
 * tolerant read per member through MerchantFields, so a single bad value cannot spoil the rest.
 */
#include "features/dashboard/data/models/merchant_payout_summary.h"

#include "core/utils/json_record_fields.h"
#include "features/dashboard/data/models/merchant_portal_fields.h"

namespace tarvo {

MerchantPayoutSummary MerchantPayoutSummary::fromJsonSafe(const Json& value) {
    // Only the JSON boolean passes: a "found" of 1 or of the text "true" gives the default record,
    // even when amounts are present.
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
    summary.lastPaidAmount = fields.optionalAmount("last_paid_amount");
    summary.state = fields.text("state");
    return summary;
}

}  // namespace tarvo
