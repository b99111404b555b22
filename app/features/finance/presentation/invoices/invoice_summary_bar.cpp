/*
 * Supplies the three figures above the invoice list by handing FinanceKpiBar a function that
 * builds them from a page of invoices. The wording is chosen inside that function, so each run
 * uses the language then in force, and merchantView changes only the label of the debt figure.
 */
#include "features/finance/presentation/invoices/invoice_summary_bar.h"

#include "core/localization/app_localization_context.h"
#include "features/finance/presentation/shared/finance_card_texts.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/merchant_invoices_page.h"

namespace tarvo {

// The function captures its own copy of the page, so it can run after the caller's reference has
// ended.
InvoiceSummaryBar::InvoiceSummaryBar(const MerchantInvoicesPage& page, bool merchantView, QWidget* parent)
    : FinanceKpiBar(
          [page, merchantView] {
              // The count decides the tone, not the amount: 0 gives green, 1 gives red. Icon and
              // figure share it so that they cannot disagree.
              const quint32 owesTone = page.merchantOwesCount <= 0 ? FinanceTone::green : FinanceTone::red;
              return QList<AppKpiItem>{
                  {trText(u"مستنية الصرف"_s, u"Awaiting Payout"_s),
                   countAndAmount(page.awaitingPayoutCount, page.awaitingPayoutAmount),
                   financeToneIcon(u"pending_actions"_s, FinanceTone::amber), FinanceTone::amber},
                  {trText(u"مدفوعة"_s, u"Paid"_s), countAndAmount(page.paidCount, page.paidAmount),
                   financeToneIcon(u"check_circle"_s, FinanceTone::green), FinanceTone::green},
                  {merchantView ? trText(u"مديونية عليك"_s, u"Balance Due"_s)
                                : trText(u"مديونية على التجار"_s, u"Merchant Debit Balances"_s),
                   countAndAmount(page.merchantOwesCount, page.merchantOwesAmount), financeToneIcon(u"warning"_s, owesTone),
                   owesTone},
              };
          },
          parent) {
    setObjectName(u"invoice_summary_bar"_s);
}

}  // namespace tarvo
