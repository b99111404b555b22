#pragma once

#include "features/finance/presentation/shared/finance_kpi_bar.h"

namespace tarvo {

struct CourierCustodyPage;

// Above the custody list, over the whole list: the cash the couriers hold (blue), how many hold some
// (sky), how many are over their limit (green when none, else red) and the runsheets awaiting
// settlement (green when none, else amber).
class CustodySummaryBar : public FinanceKpiBar {
    Q_OBJECT
public:
    explicit CustodySummaryBar(const CourierCustodyPage& page, QWidget* parent = nullptr);
};

}  // namespace tarvo
