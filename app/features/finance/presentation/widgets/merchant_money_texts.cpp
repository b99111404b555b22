/*
 * Builds the short lines of the merchant's money card from counts and a payout summary. Each
 * function returns a finished string, which does not follow a later change of language, so the
 * caller has to build it again.
 */
#include "features/finance/presentation/widgets/merchant_money_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"

namespace tarvo {

QString awaitingPayoutNote(qint64 count) {
    if (count <= 0) return trText(u"مفيش فواتير"_s, u"No invoices"_s);
    return QString::number(count) + trText(u" فاتورة معتمدة"_s, u" issued invoices"_s);
}

QString releasedPayoutNote(qint64 count) {
    if (count <= 0) return trText(u"مفيش تحويلات معتمدة"_s, u"None released"_s);
    return QString::number(count) + trText(u" تحويل اتعتمد"_s, u" released"_s);
}

QString inDeliveryValue(qint64 count) { return QString::number(count) + trText(u" شحنة"_s, u" shipments"_s); }

QString lastPayoutLine(const MerchantPayoutSummary& payout) {
    if (!payout.lastPaidAt) return trText(u"لسه مفيش تحويلات اتصرفت."_s, u"No payout has been made yet."_s);
    // The date alone decides that a payout exists; a missing amount is then shown as 0. The day is
    // the local one: 2024-04-30 22:30 UTC reads 2024/05/01 at UTC+3.
    return trText(u"آخر تحويل: "_s, u"Last payout: "_s) +
           AppCurrencyBuildContext().formatMoney(payout.lastPaidAmount.value_or(0)) + trText(u" يوم "_s, u" on "_s) +
           payout.lastPaidAt->toLocalTime().toString(u"yyyy/MM/dd"_s);
}

}  // namespace tarvo
