/*
 * Turns one page of transactions into two figures for the base bar, which gets a function that
 * makes the items and not finished items. That function holds copies of the page's count, amount
 * and window, so the bar does not need the page to outlive the constructor.
 */
#include "features/finance/presentation/wallet/transactions_pending_bar.h"

#include "core/localization/app_localization_context.h"
#include "features/finance/presentation/shared/finance_card_texts.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/finance_transactions_page.h"

namespace tarvo {

TransactionsPendingBar::TransactionsPendingBar(const FinanceTransactionsPage& page, QWidget* parent)
    : FinanceKpiBar(
          [count = page.pendingCount, amount = page.pendingAmount, days = page.windowDays] {
              // Zero pending gives green and 3 pending gives amber; the tone colours both the icon
              // and the item.
              const quint32 pendingTone = count <= 0 ? FinanceTone::green : FinanceTone::amber;
              return QList<AppKpiItem>{
                  {trText(u"مستني الاعتماد"_s, u"Pending Approval (In Scope)"_s), countAndAmount(count, amount),
                   financeToneIcon(u"pending_actions"_s, pendingTone), pendingTone},
                  {trText(u"المدة"_s, u"Query Window"_s), transactionsWindowText(days),
                   financeToneIcon(u"date_range"_s, FinanceTone::sky), FinanceTone::sky},
              };
          },
          parent) {
    setObjectName(u"transactions_pending_bar"_s);
}

}  // namespace tarvo
