// The merchant portal's answers as the backend sends them (the summary, the payout summary, a page of
// returns, one return): the tolerant readers never fail and never give an amount that is infinite or
// NaN; a record that is not found is all defaults; a return or a page reads or refuses with a TypeError
// (a piece count that is no number). The first byte picks the reader; the rest is the JSON.
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"
#include "features/dashboard/data/models/merchant_return_row.h"
#include "features/dashboard/data/models/merchant_returns_page.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <cmath>
#include <initializer_list>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void requireFinite(std::initializer_list<double> amounts) {
    for (const double amount : amounts) fuzz::require(std::isfinite(amount), "an amount is a finite number");
}

void checkRow(const MerchantReturnRow& row) {
    requireFinite({row.returnShippingFee});
    if (!row.found) fuzz::require(row == MerchantReturnRow{}, "a return not found is all defaults");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(4);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    switch (reader) {
    case 0: {
        const MerchantPortalSummary summary = MerchantPortalSummary::fromJsonSafe(*answer);
        if (!summary.found) fuzz::require(summary == MerchantPortalSummary{}, "a summary not found is all zero");
        break;
    }
    case 1: {
        const MerchantPayoutSummary payout = MerchantPayoutSummary::fromJsonSafe(*answer);
        requireFinite({payout.openBalance, payout.owedToMerchant, payout.merchantOwes, payout.awaitingPayoutAmount,
                       payout.releasedUnpaidAmount, payout.lastPaidAmount.value_or(0)});
        if (!payout.found) fuzz::require(payout == MerchantPayoutSummary{}, "a payout not found is all zero");
        break;
    }
    case 2:
        try {
            checkRow(MerchantReturnRow::fromJsonSafe(*answer));
        } catch (const TypeError&) {
        }
        break;
    default:
        try {
            const MerchantReturnsPage page = MerchantReturnsPage::fromJsonSafe(*answer);
            for (const MerchantReturnRow& row : page.rows) {
                fuzz::require(row.found, "a page keeps only found returns");
                checkRow(row);
            }
            if (!answer->is_object()) fuzz::require(page == MerchantReturnsPage{}, "no object is the empty page");
        } catch (const TypeError&) {
        }
        break;
    }
    return 0;
}
