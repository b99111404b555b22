/*
 * Turns the totals of a custody page into four indicator items for the base bar, which receives a
 * callback rather than finished items. Labels, amounts and tones are worked out each time that
 * callback runs.
 */
#include "features/finance/presentation/custody/custody_summary_bar.h"

#include "core/localization/app_localization_context.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/courier_custody_page.h"

namespace tarvo {

CustodySummaryBar::CustodySummaryBar(const CourierCustodyPage& page, QWidget* parent)
    : FinanceKpiBar(
          [held = page.outstandingCustody, couriers = page.total, over = page.overLimit,
           awaiting = page.awaitingSettlement] {
              // Zero is the good case for both counts: 0 over the limit gives green and 1 gives
              // red, while 1 awaiting settlement gives amber. The tone colours the icon as well as
              // the item.
              const quint32 overTone = over < 1 ? FinanceTone::green : FinanceTone::red;
              const quint32 awaitingTone = awaiting < 1 ? FinanceTone::green : FinanceTone::amber;
              return QList<AppKpiItem>{
                  {trText(u"إجمالي العهدة"_s, u"Total Outstanding Custody"_s), financeMoney(held),
                   financeToneIcon(u"account_balance_wallet"_s, FinanceTone::blue), FinanceTone::blue},
                  {trText(u"عدد المناديب"_s, u"Couriers Holding Cash"_s), QString::number(couriers),
                   financeToneIcon(u"two_wheeler"_s, FinanceTone::sky), FinanceTone::sky},
                  {trText(u"عدوا حد الكاش"_s, u"Over Custody Limit"_s), QString::number(over),
                   financeToneIcon(u"warning"_s, overTone), overTone},
                  {trText(u"شيتات مستنية التقفيل"_s, u"Awaiting Settlement"_s), QString::number(awaiting),
                   financeToneIcon(u"fact_check"_s, awaitingTone), awaitingTone}};
          },
          parent) {
    setObjectName(u"custody_summary_bar"_s);
}

}  // namespace tarvo
