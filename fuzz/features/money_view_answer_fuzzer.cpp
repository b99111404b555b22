// The money views' other answers as the backend sends them (a runsheet's digital collections, the
// merchant's home summary and payout summary): the readers never fail, never give an amount that is
// infinite or NaN, and a record not found carries its defaults. The first byte picks the reader; the
// rest is the JSON.
#include "core/utils/outside_json.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"
#include "features/money/data/models/digital_collection.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <cmath>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(2);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    if (reader == 0) {
        if (!answer->is_array()) return 0;
        for (const Json& element : *answer) {
            if (!element.is_object()) continue;
            const DigitalCollection item = DigitalCollection::fromJson(element);
            fuzz::require(std::isfinite(item.amount), "an amount is a finite number");
            fuzz::require(!item.status.isEmpty() || element.contains("digital_verification_status"),
                          "a missing status reads pending");
        }
        return 0;
    }
    const MerchantPayoutSummary payout = MerchantPayoutSummary::fromJsonSafe(*answer);
    fuzz::require(std::isfinite(payout.awaitingPayoutAmount) && std::isfinite(payout.releasedUnpaidAmount) &&
                      (!payout.lastPaidAmount || std::isfinite(*payout.lastPaidAmount)),
                  "amounts are finite numbers");
    if (!payout.found) fuzz::require(payout == MerchantPayoutSummary{}, "a summary not found is all defaults");
    const MerchantPortalSummary summary = MerchantPortalSummary::fromJsonSafe(*answer);
    if (!summary.found) fuzz::require(summary.inDelivery == 0, "a summary not found is all zero");
    return 0;
}
