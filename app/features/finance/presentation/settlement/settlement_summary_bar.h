#pragma once

#include "features/finance/presentation/shared/finance_kpi_bar.h"

namespace tarvo {

struct RunsheetSettlementPage;

// Above the settlement queue: the runsheets awaiting settlement (green when none, else amber) and,
// when the backend sent it, the total expected net cash (blue).
class SettlementSummaryBar : public FinanceKpiBar {
    Q_OBJECT
public:
    explicit SettlementSummaryBar(const RunsheetSettlementPage& page, QWidget* parent = nullptr);
};

}  // namespace tarvo
