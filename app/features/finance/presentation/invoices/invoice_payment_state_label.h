#pragma once

#include "features/money/data/models/invoice_payment_state.h"

#include <QtCore/QString>

namespace tarvo {

// "Draft", "Awaiting Payout", "Released · Pending Payment", "Paid", "Cancelled", or their Arabic.
QString invoicePaymentStateLabel(InvoicePaymentState state, bool isEn);
// Slate, amber, sky, green and red, in the states' order.
quint32 invoicePaymentStateTone(InvoicePaymentState state);

}  // namespace tarvo
