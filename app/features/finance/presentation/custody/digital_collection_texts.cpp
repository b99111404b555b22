/*
 * Composes the title, status, headline and detail texts for digital transfers, choosing the
 * language on each call. The detail line takes its status word from the same label function that
 * other callers can use alone.
 */
#include "features/finance/presentation/custody/digital_collection_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "features/money/data/models/digital_collection.h"

namespace tarvo {

QString digitalCollectionsTitle(qsizetype count) {
    return trText(u"تحويلات إنستاباي وفودافون كاش (%1)"_s, u"InstaPay & Vodafone Cash Transfers (%1)"_s)
        .arg(QString::number(count));
}

QString digitalCollectionStatusLabel(const QString& status) {
    if (status == u"pending") return trText(u"مستني المراجعة"_s, u"Pending"_s);
    if (status == u"approved") return trText(u"اتعتمد"_s, u"Approved"_s);
    if (status == u"rejected") return trText(u"اترفض"_s, u"Rejected"_s);
    // The comparison is exact, so "Pending" with a capital would come back unchanged and
    // untranslated.
    return status;
}

QString digitalCollectionHeadline(const DigitalCollection& item) {
    const QString method = item.method == u"instapay" ? trText(u"إنستاباي"_s, u"InstaPay"_s)
                                                      : trText(u"فودافون كاش"_s, u"Vodafone Cash"_s);
    return method + u" • "_s + AppCurrencyBuildContext().formatMoney(item.amount);
}

QString digitalCollectionDetailLine(const DigitalCollection& item) {
    // Both values go into one arg call, which fills the markers in a single pass. With chained
    // calls, a reference such as "TX%2" would have its own "%2" replaced by the status.
    return trText(u"رقم التحويل: %1 • الحالة: %2"_s, u"Ref: %1 • Status: %2"_s)
        .arg(item.reference, digitalCollectionStatusLabel(item.status));
}

}  // namespace tarvo
