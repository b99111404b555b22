#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/money/data/models/merchant_invoice_detail.h"

#include <functional>

namespace tarvo {

// The cards of one merchant invoice's page. Every figure is the backend's: the net shown is the
// invoice's own and is never recomputed from the fees, returns or adjustments shown beside it.

// Who and which period, the payment state and the invoice's key dates.
class InvoiceHeaderCard : public AppSectionCard {
    Q_OBJECT
public:
    InvoiceHeaderCard(const MerchantInvoiceRow& invoice, const MerchantInvoiceDetail& detail, bool merchantView,
                      QWidget* parent = nullptr);
};

// "Invoice Figures": collection, fees, return fees and adjustments when there are any, and the net.
class InvoiceMoneyCard : public AppSectionCard {
    Q_OBJECT
public:
    InvoiceMoneyCard(const MerchantInvoiceRow& invoice, const MerchantInvoiceDetail& detail, QWidget* parent = nullptr);
};

// Staff only: the payout transaction and the ledger entries posted for the invoice.
class InvoiceLedgerCard : public AppSectionCard {
    Q_OBJECT
public:
    explicit InvoiceLedgerCard(const MerchantInvoiceDetail& detail, QWidget* parent = nullptr);

    // Shown only with a payout transaction or at least one entry.
    static bool hasContent(const MerchantInvoiceDetail& detail);
};

// The invoiced shipments of the page shown: each opens its shipment, and a line the backend explains
// offers its "Why?" sheet. Pages of 25 get a pager when there are more than 25 lines.
class InvoiceLinesCard : public AppSectionCard {
    Q_OBJECT
public:
    static constexpr int pageSize = 25;

    InvoiceLinesCard(const MerchantInvoiceDetail& detail, int page, std::function<void()> onPrevious,
                     std::function<void()> onNext, QWidget* parent = nullptr);
};

}  // namespace tarvo
