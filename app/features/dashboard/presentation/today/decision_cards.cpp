/*
 * Turns an attention item into what a decision card shows and opens. decisionCardFor takes both
 * languages' wording and the icon name from a fixed table keyed by the item's kind, keeps one
 * language, and works out the route behind the count. The result holds finished strings, so a
 * change of language needs a new call. The label for folded alerts is built here too, with
 * separate plural rules per language.
 */
#include "features/dashboard/presentation/today/decision_cards.h"

#include "core/router/page_routes.h"
#include "features/shipment/data/models/shipment_deep_link.h"

namespace tarvo {

namespace {

// Pointers to string literals, which live as long as the program, so returning this by value
// copies no text.
struct DecisionTexts {
    const char16_t* titleEn;
    const char16_t* titleAr;
    const char16_t* actionEn;
    const char16_t* actionAr;
    const char16_t* icon;
};

// There is no default case, so a compiler that warns about unhandled enumerators can point at a
// new kind that has no texts yet.
DecisionTexts decisionTextsOf(AttentionKind kind) {
    switch (kind) {
    case AttentionKind::exceptionsExceeded:
        return {u"Exceptions past their SLA", u"مشاكل اتأخر حلها", u"Review exceptions", u"مراجعة المشاكل",
                u"notification_important"};
    case AttentionKind::multiAttempt:
        return {u"Shipments with 3+ attempts", u"شحنات عدت 3 محاولات تسليم", u"Review shipments", u"مراجعة الشحنات",
                u"replay"};
    case AttentionKind::overdueReschedule:
        return {u"Rescheduled shipments past due", u"شحنات مؤجلة ميعادها فات", u"Review shipments", u"مراجعة الشحنات",
                u"event_busy"};
    case AttentionKind::stuckWithCourier:
        return {u"Held by couriers for over 48h", u"شحنات مع المناديب من أكتر من 48 ساعة", u"Review shipments",
                u"مراجعة الشحنات", u"hourglass_bottom"};
    case AttentionKind::staleWarehouse:
        return {u"Idle in warehouse for over 3 days", u"شحنات واقفة في المخزن من أكتر من 3 أيام", u"Review shipments",
                u"مراجعة الشحنات", u"inventory"};
    case AttentionKind::unassignedActive:
        return {u"Ready shipments without a courier", u"شحنات جاهزة بدون مندوب", u"Assign couriers", u"تعيين المناديب",
                u"person_add"};
    case AttentionKind::returnPending:
        return {u"Returns awaiting action", u"مرتجعات محتاجة تتصرف فيها", u"Receive returns", u"استلام المرتجعات",
                u"assignment_return"};
    case AttentionKind::lostOrDamaged:
        return {u"Lost or damaged, needs a decision", u"شحنات مفقودة أو تالفة محتاجة قرار", u"Review shipments",
                u"مراجعة الشحنات", u"report_problem"};
    case AttentionKind::cashCouriers:
        return {u"Couriers over cash limit", u"مناديب معاهم كاش فوق حد العهدة", u"Collect custody", u"تحصيل العهدة",
                u"payments"};
    case AttentionKind::runsheetsAwaitingDispatch:
        return {u"Ready runsheets not yet active", u"شيتات جاهزة لسه ما اتفعلتش", u"Activate runsheets",
                u"تفعيل الشيتات", u"playlist_play"};
    case AttentionKind::runsheetsAccountingReview:
        return {u"Runsheets awaiting settlement", u"شيتات مستنية التقفيل", u"Close settlement", u"تقفيل الشيتات",
                u"fact_check"};
    }
    // Reached only by a value that no case matches. The pointers are still valid here, as
    // QString::fromUtf16 is called on them without a check.
    return {u"", u"", u"", u"", u""};
}

// The order decides: a route that already starts with shipmentsRoute() is kept whole, with
// whatever follows that prefix, before a query is considered. A kind without a query falls through
// to the item's own route, and hasSeparateCountRoute() is then false.
QString countRouteFor(const AttentionItem& item, const QDateTime& now) {
    if (item.route.startsWith(shipmentsRoute())) return item.route;
    if (const std::optional<ShipmentQuery> query = attentionQuery(item.kind, now)) return shipmentDeepLinkUri(*query);
    return item.route;
}

}  // namespace

DecisionCardData decisionCardFor(const AttentionItem& item, bool isEn, const QDateTime& now) {
    const DecisionTexts texts = decisionTextsOf(item.kind);
    // Filled by position: item, title, actionLabel, icon, countRoute. The last four are all
    // QString, so reordering the struct's fields would still compile and mix them up.
    return {item, QString::fromUtf16(isEn ? texts.titleEn : texts.titleAr),
            QString::fromUtf16(isEn ? texts.actionEn : texts.actionAr), QString::fromUtf16(texts.icon),
            countRouteFor(item, now)};
}

QString moreAlertsLabel(qsizetype hidden, bool isEn) {
    if (isEn) return hidden == 1 ? u"Show 1 more alert"_s : u"Show %1 more alerts"_s.arg(hidden);
    // Arabic has its own wording for one and for two, without a digit, then a plural noun up to 10
    // and a singular one from 11: 5 takes the "تنبيهات" form, 11 the "تنبيها" form. The checks run
    // from small to large, so each relies on the ones before it.
    if (hidden == 1) return u"عرض تنبيه آخر"_s;
    if (hidden == 2) return u"عرض تنبيهين آخرين"_s;
    if (hidden <= 10) return u"عرض %1 تنبيهات أخرى"_s.arg(hidden);
    return u"عرض %1 تنبيها آخر"_s.arg(hidden);
}

}  // namespace tarvo
