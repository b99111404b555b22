#pragma once

#include "core/utils/json.h"

namespace tarvo {

// The cash-on-delivery figures of one period. Amounts and the count are lenient (a number or a text
// holding one, else 0; the count cut toward zero); the nested objects count as empty when they are no
// objects. `terminalCodAmount` is the COD of shipments that reached a final state, not cash received.
struct CodOverview {
    double codCollected = 0;
    double courierSettled = 0;
    double courierCommission = 0;
    double shippingFees = 0;
    double courierOutstandingCurrent = 0;
    double merchantPayableCurrent = 0;
    double pendingFinancialAmount = 0;
    qint64 pendingFinancialCount = 0;
    double terminalCodAmount = 0;

    // Fails with TypeError or FormatError when "company_id" is neither text nor null, "from" or "to" is
    // neither absent, null nor a date text, or the terminal amount's "basis" is neither text nor null.
    static CodOverview fromJsonSafe(const Json& json);
};

}  // namespace tarvo
