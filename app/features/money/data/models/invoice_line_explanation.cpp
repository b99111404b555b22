/*
 * Turns the optional explain object of an invoice line into typed figures, with the line itself as
 * the source for a missing status or fee. The two helpers keep a key that is absent apart from one
 * whose value cannot be read as a number.
 */
#include "features/money/data/models/invoice_line_explanation.h"

#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// With a line fee of 45, a missing "fee" gives 45, while an unreadable one gives 0 and not the
// fallback.
double decimalOr(const Json& explain, const char* key, double absent) {
    const Json* value = presentField(explain, key);
    if (!value) return absent;
    return flexibleDouble(*value).value_or(0);
}

// An empty result means there was no value, so a collected figure of 0 stays distinct from none.
std::optional<double> presentDecimal(const Json& explain, const char* key) {
    const Json* value = presentField(explain, key);
    if (!value) return std::nullopt;
    return flexibleDouble(*value).value_or(0);
}

}  // namespace

InvoiceLineExplanation InvoiceLineExplanation::of(const MerchantInvoiceLine& line) {
    const Json explain = line.explain.value_or(Json::object());
    InvoiceLineExplanation reading;
    reading.status = anyTextField(presentField(explain, "status")).value_or(line.statusAtInvoice);
    reading.matches = isJsonTrue(presentField(explain, "matches"));
    reading.fee = decimalOr(explain, "fee", line.shippingFee);
    reading.discount = decimalOr(explain, "discount", 0);
    reading.compensation = decimalOr(explain, "compensation", 0);
    reading.collected = presentDecimal(explain, "collected");
    reading.expected = presentDecimal(explain, "expected");
    reading.zone = anyTextField(presentField(explain, "zone")).value_or(QString()).trimmed();
    reading.weight = decimalOr(explain, "weight", 0);
    reading.feeSource = anyTextField(presentField(explain, "fee_source")).value_or(QString());
    reading.shippingCost = decimalOr(explain, "shipping_cost", 0);
    // A missing and an unreadable count both leave one attempt, unlike the amounts, which read 0
    // when unreadable.
    if (const Json* attempts = presentField(explain, "attempts"))
        reading.attempts = flexibleInt(*attempts).value_or(1);
    return reading;
}

bool InvoiceLineExplanation::isReturned() const {
    return status == u"returned"_s || status == u"return_in_warehouse"_s || status == u"returned_to_merchant"_s;
}

}  // namespace tarvo
