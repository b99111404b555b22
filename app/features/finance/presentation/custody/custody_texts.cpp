/*
 * Composes the custody card's sentences from a courier's row. Each call picks the language anew
 * through trText, so a caller that wants the text to follow a language change has to call again.
 */
#include "features/finance/presentation/custody/custody_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "features/money/data/models/courier_custody_page.h"

namespace tarvo {

QString runsheetStatusLabel(const QString& status) {
    if (status == u"active") return trText(u"في التوصيل"_s, u"Active Delivery"_s);
    if (status == u"accounting_review") return trText(u"مراجعة حسابات"_s, u"Accounting Review"_s);
    if (status == u"returns_receiving") return trText(u"استلام مرتجعات"_s, u"Returns Intake"_s);
    if (status == u"closed") return trText(u"مقفل"_s, u"Closed"_s);
    // An unlisted status is shown raw, so a new one from the backend stays visible instead of
    // turning blank.
    return status;
}

QString overCashLimitText(double creditLimit) {
    return trText(u"عدى حد الكاش (%1)"_s, u"Over cash limit (%1)"_s).arg(financeMoney(creditLimit));
}

QString custodyRunsheetsLine(const CourierCustodyRow& row) {
    return trText(u"شيتات مستنية التقفيل: %1 · مرتجعات لسه ما اتستلمتش: %2"_s,
                  u"Runsheets waiting for settlement: %1 · Returns not received yet: %2"_s)
        .arg(QString::number(row.openRunsheetCount), QString::number(row.settlingRunsheetCount));
}

QString custodyActiveRunsheetLine(const CourierCustodyRow& row) {
    // This return has to come first, as the id is dereferenced below. The status label is itself
    // translated before it goes into the sentence.
    if (!row.activeRunsheetId) return trText(u"مفيش شيت شغال"_s, u"No active runsheet"_s);
    return trText(u"شيت #%1 (%2). افتحه تشوف التقفيلة والصافي المطلوب."_s,
                  u"Runsheet #%1 (%2). Open it to see the settlement and the net due."_s)
        .arg(QString::number(*row.activeRunsheetId), runsheetStatusLabel(row.activeRunsheetStatus));
}

}  // namespace tarvo
