#include "features/dashboard/presentation/merchant/merchant_portal_texts.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"

#include <cmath>

namespace tarvo {

QString portalMoney(double amount) { return AppCurrency::format(amount, {.fixedDecimals = true}); }

QString portalDate(const std::optional<QDateTime>& moment) {
    return moment ? moment->toLocalTime().toString(u"yyyy/MM/dd"_s) : u"-"_s;
}

QString portalDateTime(const std::optional<QDateTime>& moment) {
    return moment ? moment->toLocalTime().toString(u"yyyy/MM/dd - HH:mm"_s) : u"-"_s;
}

QString merchantPortalTitle(const std::optional<QString>& fullName) {
    const QString name = fullName.value_or(QString()).trimmed();
    if (name.isEmpty()) return trText(u"بوابة التاجر"_s, u"Merchant Portal"_s);
    return trText(u"أهلا، "_s, u"Welcome, "_s) + name;
}

PayoutStatus payoutStatus(const MerchantPayoutSummary& payout) {
    if (payout.merchantOwes > 0 && payout.openBalance < 0)
        return {trText(u"عليك مستحقات"_s, u"Amount due"_s), AppPalette::amber500};
    if (payout.releasedUnpaidCount > 0) return {trText(u"تحويل جاري"_s, u"Payout in progress"_s), AppPalette::sky500};
    if (payout.owedToMerchant > 0 || payout.awaitingPayoutCount > 0)
        return {trText(u"لك مستحقات"_s, u"Dues pending"_s), AppPalette::emerald500};
    return {trText(u"الحساب خالص"_s, u"All settled"_s), AppPalette::emerald500};
}

bool merchantOwesBalance(const MerchantPayoutSummary& payout) { return payout.openBalance < 0; }

QString balanceCaption(const MerchantPayoutSummary& payout) {
    return merchantOwesBalance(payout) ? trText(u"صافي المطلوب منك"_s, u"Net amount you owe"_s)
                                       : trText(u"صافي مستحقاتك"_s, u"Your net balance"_s);
}

QString balanceAmount(const MerchantPayoutSummary& payout) {
    return portalMoney(std::fabs(payout.openBalance));
}

QString merchantOwesNote(double merchantOwes) {
    return merchantOwes > 0 ? trText(u"التفاصيل في كشف الحساب"_s, u"Details in your statement"_s)
                            : trText(u"مفيش"_s, u"Nothing due"_s);
}

QString totalShipmentsLine(qint64 total) {
    return trText(u"إجمالي الشحنات:"_s, u"Total shipments:"_s) + u' ' + QString::number(total) +
           trText(u" شحنة"_s, u" Shipments"_s);
}

QString needsReviewTitle(qint64 count) {
    return QString::number(count) + trText(u" شحنة محتاجة متابعة"_s, u" shipments need review"_s);
}

QString returnsDeliveredTitle(qint64 count) {
    return QString::number(count) + trText(u" مرتجع وصلك"_s, u" returns delivered to you"_s);
}

QString returnsOnTheWayTitle(qint64 count) {
    return QString::number(count) + trText(u" مرتجع في الطريق ليك"_s, u" returns on their way"_s);
}

}  // namespace tarvo
