#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/money/data/models/merchant_invoice_row.h"

namespace tarvo {

// One merchant invoice of the list: who (or, for the merchant, which number) and the period, the
// payment state, the collection, the fees and the net the backend computed (a debt in red), and the
// shipment counts. A tap opens the invoice in the view it belongs to.
class InvoiceCard : public AppSectionCard {
    Q_OBJECT
public:
    InvoiceCard(MerchantInvoiceRow invoice, bool merchantView, QWidget* parent = nullptr);

    // "/merchant/invoices/<id>" in the merchant's view, else "/finance/invoices/<id>", the id as one
    // path segment.
    QString route() const;

private:
    MerchantInvoiceRow invoice_;
    bool merchantView_;
};

}  // namespace tarvo
