/*
 * Builds the figures shown above the settlement queue from one page of its data, through a builder
 * function passed to FinanceKpiBar.
 */
#include "features/finance/presentation/settlement/settlement_summary_bar.h"

#include "core/localization/app_localization_context.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/runsheet_settlement_page.h"

namespace tarvo {

// The builder captures three copied values instead of the page, which is a reference and may be
// gone when the bar builds its items again.
SettlementSummaryBar::SettlementSummaryBar(const RunsheetSettlementPage& page, QWidget* parent)
    : FinanceKpiBar(
          [awaiting = page.awaitingSettlement, known = page.expectedNetTotalKnown, total = page.expectedNetTotal] {
              const quint32 awaitingTone = awaiting <= 0 ? FinanceTone::green : FinanceTone::amber;
              QList<AppKpiItem> items{{trText(u"شيتات مستنية التقفيل"_s, u"Awaiting Settlement"_s),
                                       QString::number(awaiting),
                                       financeToneIcon(u"pending_actions"_s, awaitingTone),
                                       awaitingTone}};
              // An unknown total leaves the item out, because showing zero would read as a real
              // sum; the bar then holds just the awaiting count.
              if (known)
                  items.append({trText(u"إجمالي الصافي المتوقع"_s, u"Total Expected Net Cash"_s), financeMoney(total),
                                financeToneIcon(u"account_balance_wallet"_s, FinanceTone::blue),
                                FinanceTone::blue});
              return items;
          },
          parent) {
    setObjectName(u"settlement_summary_bar"_s);
}

}  // namespace tarvo
