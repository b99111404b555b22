#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/money/data/models/finance_overview.h"

namespace tarvo {

class FinanceKpiBar;

// Today's money of the finance home, titled "Today's money": the cash collected, the custody settled,
// the couriers' commissions and the merchant payouts, each as money in its tone.
class FinanceActivityStrip : public AppSectionCard {
    Q_OBJECT
public:
    explicit FinanceActivityStrip(FinanceActivitySummary activity, QWidget* parent = nullptr);

    FinanceKpiBar* figures() const { return figures_; }

private:
    FinanceKpiBar* figures_;
};

}  // namespace tarvo
