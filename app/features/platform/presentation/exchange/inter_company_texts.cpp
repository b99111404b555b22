/*
 * Turns exchange data into the words shown on screen: status chips with a label and a colour kind,
 * tab titles with counts, and short lines naming a company. Each function depends only on its
 * arguments and the interface language at the moment of the call, so a returned text does not
 * follow a later language change and has to be built again.
 */
#include "features/platform/presentation/exchange/inter_company_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/platform/data/models/inter_company_records.h"

namespace tarvo {

// companyId matters only for a pending agreement, where askedBy decides whose approval is awaited;
// the other statuses read the same from both sides.
StatusLook agreementStatusLook(const Json& agreement, const QString& companyId) {
    const QString status = exchangeText(agreement, "status");
    if (status == u"active") return {trText(u"نشطة"_s, u"Active"_s), AppStatusKind::success};
    if (status == u"pending") {
        if (askedBy(agreement, companyId))
            return {trText(u"مستنية موافقة الشركة التانية"_s, u"Awaiting Partner Approval"_s), AppStatusKind::warning};
        return {trText(u"مستنية موافقتك"_s, u"Awaiting Your Approval"_s), AppStatusKind::warning};
    }
    if (status == u"suspended") return {trText(u"معلقة"_s, u"Suspended"_s), AppStatusKind::danger};
    if (status == u"terminated") return {trText(u"منتهية"_s, u"Terminated"_s), AppStatusKind::neutral};
    // A status not matched above keeps its raw, untranslated value as the label, so it stays
    // visible in neutral colour.
    return {status, AppStatusKind::neutral};
}

// Matching is exact and case-sensitive: "in_transit" gives the inTransit look, while "In_Transit"
// would fall through to the neutral chip with its raw text.
StatusLook transferStatusLook(const QString& status) {
    if (status == u"pending") return {trText(u"مستنية"_s, u"Pending"_s), AppStatusKind::warning};
    if (status == u"accepted") return {trText(u"مقبولة"_s, u"Accepted"_s), AppStatusKind::info};
    if (status == u"in_transit") return {trText(u"في الطريق"_s, u"In Transit"_s), AppStatusKind::inTransit};
    if (status == u"received") return {trText(u"تم الاستلام"_s, u"Received"_s), AppStatusKind::success};
    if (status == u"delivered") return {trText(u"تم التسليم"_s, u"Delivered"_s), AppStatusKind::delivered};
    if (status == u"returned") return {trText(u"مرتجع"_s, u"Returned"_s), AppStatusKind::returned};
    if (status == u"rejected") return {trText(u"مرفوضة"_s, u"Rejected"_s), AppStatusKind::danger};
    if (status == u"cancelled") return {trText(u"ملغاة"_s, u"Cancelled"_s), AppStatusKind::neutral};
    return {status, AppStatusKind::neutral};
}

// The translated part ends with the opening parenthesis, so the count and the closing one are
// shared by both languages.
QString partnershipsTabLabel(int count) {
    return trText(u"الشراكات ("_s, u"Partnerships ("_s) + QString::number(count) + u")"_s;
}

QString outgoingTabLabel(int count) { return trText(u"صادرة ("_s, u"Outgoing ("_s) + QString::number(count) + u")"_s; }

QString incomingTabLabel(int count) { return trText(u"واردة ("_s, u"Incoming ("_s) + QString::number(count) + u")"_s; }

QString partnershipRequestedText(const QString& name) {
    return trText(u"طلب الشراكة اتبعت لـ "_s, u"Partnership request sent to "_s) + name;
}

QString partnerChoiceText(const Json& company) {
    return exchangeText(company, "name") + u" ("_s + exchangeText(company, "code") + u")"_s;
}

}  // namespace tarvo
