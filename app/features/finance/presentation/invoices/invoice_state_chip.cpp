/*
 * Builds a dense status chip for one payment state: the colour is set once, since the state never
 * changes afterwards, while the label is bound to a function that reads the language each time it
 * runs.
 */
#include "features/finance/presentation/invoices/invoice_state_chip.h"

#include "core/localization/app_locale_registry.h"
#include "features/finance/presentation/invoices/invoice_payment_state_label.h"
#include "framework/view/text_binding.h"

namespace tarvo {

InvoiceStateChip::InvoiceStateChip(InvoicePaymentState state, QWidget* parent) : AppStatusChip({}, AppStatusKind::neutral, parent) {
    setObjectName(u"invoice_state_chip"_s);
    setDense(true);
    setColor(invoicePaymentStateTone(state));
    bindText(static_cast<AppStatusChip*>(this), &AppStatusChip::setLabel,
             [state] { return invoicePaymentStateLabel(state, AppLocaleRegistry::isEn()); });
}

}  // namespace tarvo
