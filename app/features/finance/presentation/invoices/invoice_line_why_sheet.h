#pragma once

#include "features/money/data/models/merchant_invoice_line.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

// "Why this amount?" for one invoice line: what was collected, what was charged and why, what was
// compensated, and the net, all as the backend fixed them when the invoice was issued.
class InvoiceLineWhySheet : public View {
    Q_OBJECT
public:
    explicit InvoiceLineWhySheet(MerchantInvoiceLine line, QWidget* parent = nullptr);

    // Opens the sheet over `context` as a modal sheet that takes the height it needs.
    static QCoro::Task<> open(QWidget* context, MerchantInvoiceLine line);
};

}  // namespace tarvo
