/*
 * Reads one settlement blocker, keeping an absent count or amount distinct from 0.
 */
#include "features/money/data/models/settlement_blocker.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

SettlementBlocker SettlementBlocker::fromJson(const Json& object) {
    const FinanceFields fields(object);
    SettlementBlocker blocker;
    blocker.code = fields.text("code");
    blocker.count = fields.optionalCount("count");
    // The order is the priority: with a variance of 50 and a settled cash of 900, the amount is
    // 50.
    for (const char* key : {"variance", "settled_cash", "collected_cod_ledger"}) {
        if (fields.has(key)) {
            blocker.amount = fields.amount(key);
            break;
        }
    }
    return blocker;
}

}  // namespace tarvo
