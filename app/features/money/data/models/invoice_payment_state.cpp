/*
 * Maps the payment text to the enum by exact comparison, so "Paid" with a capital or an empty text
 * falls through to the draft at the end.
 */
#include "features/money/data/models/invoice_payment_state.h"

#include <QtCore/QString>

namespace tarvo {

InvoicePaymentState parseInvoicePaymentState(const QString& text) {
    if (text == u"paid"_s) return InvoicePaymentState::paid;
    if (text == u"released"_s) return InvoicePaymentState::released;
    if (text == u"awaiting_payout"_s) return InvoicePaymentState::awaitingPayout;
    if (text == u"cancelled"_s) return InvoicePaymentState::cancelled;
    return InvoicePaymentState::draft;
}

}  // namespace tarvo
