/*
 * Maps a payment state to its wording and to its colour through two separate switches. Neither
 * keeps anything between calls, and the language is an argument, so the caller decides when a
 * label is worked out again.
 */
#include "features/finance/presentation/invoices/invoice_payment_state_label.h"

#include "features/finance/presentation/shared/finance_tones.h"

namespace tarvo {

QString invoicePaymentStateLabel(InvoicePaymentState state, bool isEn) {
    // There is no default case, so a compiler can warn here when a new state is added without a
    // label.
    switch (state) {
    case InvoicePaymentState::draft:
        return isEn ? u"Draft"_s : u"مسودة"_s;
    case InvoicePaymentState::awaitingPayout:
        return isEn ? u"Awaiting Payout"_s : u"مستنية الصرف"_s;
    case InvoicePaymentState::released:
        return isEn ? u"Released · Pending Payment"_s : u"اتصرفت ولسه ما اتدفعتش"_s;
    case InvoicePaymentState::paid:
        return isEn ? u"Paid"_s : u"مدفوعة"_s;
    case InvoicePaymentState::cancelled:
        return isEn ? u"Cancelled"_s : u"ملغاة"_s;
    }
    return {};
}

quint32 invoicePaymentStateTone(InvoicePaymentState state) {
    switch (state) {
    case InvoicePaymentState::draft:
        return FinanceTone::slate;
    case InvoicePaymentState::awaitingPayout:
        return FinanceTone::amber;
    case InvoicePaymentState::released:
        return FinanceTone::sky;
    case InvoicePaymentState::paid:
        return FinanceTone::green;
    case InvoicePaymentState::cancelled:
        return FinanceTone::red;
    }
    // A value outside the listed states gets draft's slate, while its label is empty.
    return FinanceTone::slate;
}

}  // namespace tarvo
