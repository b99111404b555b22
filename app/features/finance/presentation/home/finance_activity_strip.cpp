/*
 * Shows today's four money figures in a section card. The constructor copies the summary into a
 * function that makes the KPI cells, so the bar can make them again without the caller's data; new
 * figures need a new strip.
 */
#include "features/finance/presentation/home/finance_activity_strip.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "features/finance/presentation/shared/finance_kpi_bar.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "features/finance/presentation/shared/finance_tones.h"

namespace tarvo {

// The base card starts without a child because the bar is made in this body and set afterwards.
FinanceActivityStrip::FinanceActivityStrip(FinanceActivitySummary activity, QWidget* parent)
    : AppSectionCard(nullptr, parent) {
    setObjectName(u"finance_activity_strip"_s);
    figures_ = new FinanceKpiBar([activity] {
        // Text and money are formatted inside the function, so they follow the language in force
        // when it runs.
        const auto cell = [](const QString& ar, const QString& en, double amount, const QString& icon, quint32 tone) {
            return AppKpiItem{trText(ar, en), financeMoney(amount), financeToneIcon(icon, tone), tone};
        };
        return QList<AppKpiItem>{
            cell(u"كاش اتحصل النهارده"_s, u"COD Collected Today"_s, activity.codCollected, u"payments"_s,
                 FinanceTone::green),
            cell(u"عهدة اتوردت النهارده"_s, u"Custody Settled Today"_s, activity.courierSettled,
                 u"account_balance_wallet"_s, FinanceTone::blue),
            cell(u"عمولات المناديب النهارده"_s, u"Courier Commissions Today"_s, activity.courierCommission,
                 u"percent"_s, FinanceTone::amber),
            cell(u"فلوس تجار اتصرفت النهارده"_s, u"Merchant Payouts Today"_s, activity.merchantPayout,
                 u"storefront"_s, FinanceTone::sky),
        };
    });
    setChild(figures_);
    // The cast gives bindText the class that owns the setter.
    bindText(static_cast<AppSectionCard*>(this), &AppSectionCard::setTitle, u"فلوس النهارده"_s, u"Today's money"_s);
}

}  // namespace tarvo
