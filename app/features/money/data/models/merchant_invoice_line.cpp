/*
 * Reads one invoiced shipment from its JSON object. The amounts are taken as sent, and the raw
 * explanation travels with the line until InvoiceLineExplanation::of interprets it.
 */
#include "features/money/data/models/merchant_invoice_line.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

MerchantInvoiceLine MerchantInvoiceLine::fromJson(const Json& object) {
    const FinanceFields fields(object);
    MerchantInvoiceLine line;
    line.itemId = fields.text("item_id");
    line.shipmentId = fields.text("shipment_id");
    line.trackingNumber = fields.text("tracking_number");
    line.statusAtInvoice = fields.text("status_at_invoice");
    line.currentStatus = fields.text("current_status");
    line.customerName = fields.text("customer_name");
    line.city = fields.text("city");
    line.deliveredCod = fields.amount("delivered_cod");
    line.shippingFee = fields.amount("shipping_fee");
    line.netPayout = fields.amount("net_payout");
    // Stores a copy, so the line does not depend on the parsed answer staying alive; with no
    // object the optional stays empty.
    if (const Json* explain = fields.object("explain")) line.explain = *explain;
    return line;
}

}  // namespace tarvo
