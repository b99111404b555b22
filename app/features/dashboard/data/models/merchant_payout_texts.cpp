/*
 * Builds the short payout texts in the interface language, choosing between a sentence for nothing
 * and one with figures. Zero and negative counts both read as nothing.
 */
#include "features/dashboard/data/models/merchant_payout_texts.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"

namespace tarvo {

QString awaitingPayoutNote(qint64 issuedInvoices) {
    if (issuedInvoices <= 0) return trText(u"مفيش فواتير"_s, u"No invoices"_s);
    return QString::number(issuedInvoices) + trText(u" فاتورة معتمدة"_s, u" issued invoices"_s);
}

QString releasedPayoutNote(qint64 released) {
    if (released <= 0) return trText(u"مفيش تحويلات معتمدة"_s, u"None released"_s);
    return QString::number(released) + trText(u" تحويل اتعتمد"_s, u" released"_s);
}

// The date alone decides which sentence appears: an amount without a date still reads as no
// payout.
QString lastPayoutLine(const MerchantPayoutSummary& payout, bool fixedDecimals) {
    if (!payout.lastPaidAt) return trText(u"لسه مفيش تحويلات اتصرفت."_s, u"No payout has been made yet."_s);
    // The time is made local before the day is cut out, so 2025-03-31 at 23:30 UTC shows as
    // 2025/04/01 two hours ahead of UTC.
    return trText(u"آخر تحويل: "_s, u"Last payout: "_s) +
           AppCurrency::format(payout.lastPaidAmount.value_or(0), {.fixedDecimals = fixedDecimals}) +
           trText(u" يوم "_s, u" on "_s) + payout.lastPaidAt->toLocalTime().toString(u"yyyy/MM/dd"_s);
}

}  // namespace tarvo
