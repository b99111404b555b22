/*
 * Derives a shipment's settlement state from an invoice item. The stage comes from the nested
 * invoice alone, while the payout is read twice, once from the item for the shipment and once from
 * the invoice as a whole.
 */
#include "features/shipment/data/models/merchant_settlement_state.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

bool hasTime(const Json& invoice, const char* key) { return lenientDateTimeField(presentField(invoice, key)).has_value(); }

// Tests the furthest stage first, so an invoice with both a confirmation and a payment time is
// paid. A time counts only if it can be read as one.
MerchantSettlementStage stageOf(const Json& invoice) {
    const std::optional<QString> status = anyTextField(presentField(invoice, "status"));
    if (hasTime(invoice, "payout_released_at") || hasTime(invoice, "paid_at") || status == u"paid"_s)
        return MerchantSettlementStage::paid;
    if (hasTime(invoice, "merchant_confirmed_at")) return MerchantSettlementStage::merchantConfirmed;
    return MerchantSettlementStage::invoiceIssued;
}

}  // namespace

MerchantSettlementState MerchantSettlementState::fromInvoiceItem(const Json& item) {
    const Json* given = presentField(item, "invoice");
    // An empty object stands in for a missing invoice, so the lookups below find nothing and their
    // defaults apply.
    const Json invoice = given && given->is_object() ? *given : Json::object();
    MerchantSettlementState state;
    state.stage = stageOf(invoice);
    state.invoiceId = anyTextField(presentField(invoice, "id")).value_or(QString());
    // Falls back to the invoice id, which must therefore be set first.
    state.invoiceNumber = anyTextField(presentField(invoice, "invoice_number")).value_or(state.invoiceId);
    state.shipmentNetPayout = tolerantNumberField(presentField(item, "net_payout")).value_or(0);
    state.invoiceNetPayout = tolerantNumberField(presentField(invoice, "net_payout")).value_or(0);
    state.invoiceCreatedAt = lenientDateTimeField(presentField(invoice, "created_at"));
    return state;
}

}  // namespace tarvo
