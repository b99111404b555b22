#pragma once

class QString;

namespace tarvo {

// Where a merchant invoice's payout stands.
enum class InvoicePaymentState { draft, awaitingPayout, released, paid, cancelled };

// "paid", "released", "awaiting_payout" and "cancelled", matched exactly; any other text is a draft.
InvoicePaymentState parseInvoicePaymentState(const QString& text);

}  // namespace tarvo
