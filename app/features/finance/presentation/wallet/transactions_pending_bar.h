#pragma once

#include "features/finance/presentation/shared/finance_kpi_bar.h"

namespace tarvo {

struct FinanceTransactionsPage;

// Above a scope's transactions: those pending approval as a count and amount (green when none, else
// amber) and the window the list covers (sky).
class TransactionsPendingBar : public FinanceKpiBar {
    Q_OBJECT
public:
    explicit TransactionsPendingBar(const FinanceTransactionsPage& page, QWidget* parent = nullptr);
};

}  // namespace tarvo
