#pragma once

#include "features/finance/presentation/shared/finance_kpi_bar.h"

namespace tarvo {

struct MerchantInvoicesPage;

// Above the invoice list: invoices awaiting payout (amber), paid (green) and the merchants' debts (green
// when none, else red), each as a count and its amount. The merchant reads the last as his own debt.
class InvoiceSummaryBar : public FinanceKpiBar {
    Q_OBJECT
public:
    InvoiceSummaryBar(const MerchantInvoicesPage& page, bool merchantView, QWidget* parent = nullptr);
};

}  // namespace tarvo
