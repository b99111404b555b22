/*
 * Joins numbers and money to wording picked at the moment of the call, so a caller must ask again
 * after the language changes.
 */
#include "features/finance/presentation/settlement/merchant_settlement_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"

#include <cmath>

namespace tarvo {

QString settlementShipmentCount(qint64 count) { return QString::number(count) + trText(u" شحنة"_s, u" shipments"_s); }

int settlementSuccessPercent(qint64 delivered, qint64 total) {
    // Also keeps the division below away from zero.
    if (total <= 0) return 0;
    // Without the casts 1 of 8 would divide to 0; with them it is 12.5, and lround takes halves
    // away from zero, giving 13.
    return int(std::lround(double(delivered) / double(total) * 100));
}

QString settlementSuccessBadge(int percent) {
    return trText(u"تسليم "_s, u"Delivered "_s) + QString::number(percent) + u"%"_s;
}

QString settlementFeesBadge(double fees) {
    return trText(u"رسوم "_s, u"Fees "_s) + AppCurrencyBuildContext().formatMoney(fees);
}

QString confirmSettlementMessage(double netPayout) {
    const QString amount = AppCurrencyBuildContext().formatMoney(netPayout);
    // The amount goes in after the language is chosen, so both wordings must keep their %1.
    return trText(u"هتطلع كشف تسوية بـ %1. الكشف هيظهر في حساب التاجر يراجعه ويأكده قبل الصرف."_s,
                  u"Issue a settlement statement for %1? It will appear in the merchant account for review and confirmation before payout."_s)
        .arg(amount);
}

}  // namespace tarvo
