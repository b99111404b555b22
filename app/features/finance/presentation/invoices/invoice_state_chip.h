#pragma once

#include "core/widgets/status/app_status_chip.h"
#include "features/money/data/models/invoice_payment_state.h"

namespace tarvo {

// A compact chip naming an invoice's payment state in the interface language, in the state's tone.
class InvoiceStateChip : public AppStatusChip {
    Q_OBJECT
public:
    explicit InvoiceStateChip(InvoicePaymentState state, QWidget* parent = nullptr);
};

}  // namespace tarvo
