/*
 * Reads the head of a merchant invoice, both for a row of the list page and for the detail, which
 * passes its whole answer here. The counts and amounts are copied as sent, with none worked out
 * from the others.
 */
#include "features/money/data/models/merchant_invoice_row.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

MerchantInvoiceRow MerchantInvoiceRow::fromJson(const Json& object) {
    const FinanceFields fields(object);
    MerchantInvoiceRow row;
    row.invoiceId = fields.text("invoice_id");
    row.invoiceNumber = fields.text("invoice_number");
    row.merchantId = fields.text("merchant_id");
    row.merchantName = fields.text("merchant_name");
    row.periodStart = fields.time("period_start");
    row.periodEnd = fields.time("period_end");
    row.shipmentsCount = fields.count("shipments_count");
    row.deliveredCount = fields.count("delivered_count");
    row.returnedCount = fields.count("returned_count");
    row.deliveredCod = fields.amount("delivered_cod");
    row.shippingFees = fields.amount("shipping_fees");
    row.netPayout = fields.amount("net_payout");
    row.status = fields.text("status");
    // Kept apart from the plain "status" text above: this key becomes an enum value, and an
    // unknown text reads as draft.
    row.paymentState = parseInvoicePaymentState(fields.text("payment_state"));
    row.merchantConfirmedAt = fields.time("merchant_confirmed_at");
    row.issuedAt = fields.time("issued_at");
    row.payoutReleasedAt = fields.time("payout_released_at");
    row.paidAt = fields.time("paid_at");
    return row;
}

}  // namespace tarvo
