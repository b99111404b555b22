/*
 * Turns the counts of today's picture into an ordered list of decisions, each with its advice text
 * and the link to the page that settles it. buildAttentionItems hands each kind's count and a
 * route maker to one local helper, which drops counts of zero or less. Several links come from
 * attentionQuery, so the page they open applies the same statuses and time limits that function
 * defines, measured from the same `now`. A last stable sort moves the critical decisions to the
 * front.
 */
#include "features/dashboard/data/models/attention_items.h"

#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "features/operations/data/models/operations_today.h"
#include "features/shipment/data/models/shipment_deep_link.h"

#include <algorithm>

namespace tarvo {

namespace {

constexpr qint64 stuckWithCourierSeconds = 172'800;  // two days
constexpr qint64 staleWarehouseSeconds = 259'200;    // three days

// Only the statuses are set here; every other filter keeps ShipmentQuery's default, and the cases
// of attentionQuery narrow the result further.
ShipmentQuery drillQuery(QList<ShipmentStatus> statuses) {
    ShipmentQuery query;
    query.statuses = std::move(statuses);
    return query;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// new kind without a text. A value outside the enumerators falls through to an empty subtitle.
QString attentionSubtitle(AttentionKind kind, bool isEn) {
    switch (kind) {
    case AttentionKind::exceptionsExceeded:
        return isEn ? u"Review open SLA alerts and assign corrective action"_s : u"راجع المشاكل المفتوحة واتصرف فيها"_s;
    case AttentionKind::multiAttempt:
        return isEn ? u"Contact consignee or initiate return-to-merchant workflow"_s : u"كلم العميل أو رجعها للتاجر"_s;
    case AttentionKind::overdueReschedule:
        return isEn ? u"Confirm a new delivery slot or return to hub custody"_s : u"حدد ميعاد جديد أو رجعها المخزن"_s;
    case AttentionKind::stuckWithCourier:
        return isEn ? u"Follow up with couriers to close delivery or recover parcels"_s
                    : u"كلم المناديب يسلموها أو يرجعوها"_s;
    case AttentionKind::staleWarehouse:
        return isEn ? u"Assign to a dispatch runsheet or route back to merchant"_s
                    : u"حطها على شيت توزيع أو رجعها للتاجر"_s;
    case AttentionKind::unassignedActive:
        return isEn ? u"Assign a courier or append to the next dispatch runsheet"_s
                    : u"اختار لها مندوب أو ضيفها لأقرب شيت"_s;
    case AttentionKind::returnPending:
        return isEn ? u"Complete warehouse intake or hand over to merchant"_s : u"استلمها في المخزن أو سلمها للتاجر"_s;
    case AttentionKind::lostOrDamaged:
        return isEn ? u"Finalize claim status and merchant settlement"_s : u"خد القرار النهائي واتحاسب مع التاجر"_s;
    case AttentionKind::cashCouriers:
        return isEn ? u"Collect courier cash custody to reduce COD exposure"_s : u"استلم الكاش من المناديب"_s;
    case AttentionKind::runsheetsAwaitingDispatch:
        return isEn ? u"Activate runsheet so the courier can begin route execution"_s
                    : u"فعل الشيت عشان المندوب يستلم شحناته"_s;
    case AttentionKind::runsheetsAccountingReview:
        return isEn ? u"Reconcile collected COD cash and close settlement"_s : u"عد الكاش وقفل التسوية"_s;
    }
    return {};
}

// The optional is dereferenced unchecked, so `kind` must be one that attentionQuery answers; a
// kind such as cashCouriers would be undefined behaviour here.
QString drillLink(AttentionKind kind, const QDateTime& now) { return shipmentDeepLinkUri(*attentionQuery(kind, now)); }

}  // namespace

// The names are written out by hand because an enumerator has no text at run time. A new kind
// needs its own case, otherwise its name is empty and the screen identifiers built from it are no
// longer distinct.
QString attentionKindName(AttentionKind kind) {
    switch (kind) {
    case AttentionKind::exceptionsExceeded: return u"exceptionsExceeded"_s;
    case AttentionKind::multiAttempt: return u"multiAttempt"_s;
    case AttentionKind::overdueReschedule: return u"overdueReschedule"_s;
    case AttentionKind::stuckWithCourier: return u"stuckWithCourier"_s;
    case AttentionKind::staleWarehouse: return u"staleWarehouse"_s;
    case AttentionKind::unassignedActive: return u"unassignedActive"_s;
    case AttentionKind::returnPending: return u"returnPending"_s;
    case AttentionKind::lostOrDamaged: return u"lostOrDamaged"_s;
    case AttentionKind::cashCouriers: return u"cashCouriers"_s;
    case AttentionKind::runsheetsAwaitingDispatch: return u"runsheetsAwaitingDispatch"_s;
    case AttentionKind::runsheetsAccountingReview: return u"runsheetsAccountingReview"_s;
    }
    return {};
}

// The default also takes in lostOrDamaged, whose link buildAttentionItems makes from its own
// status query. Because of that default a compiler will not point out a new kind: it has no query
// until a case is added, and must not be passed to drillLink before then.
std::optional<ShipmentQuery> attentionQuery(AttentionKind kind, const QDateTime& now) {
    using enum ShipmentStatus;
    switch (kind) {
    case AttentionKind::multiAttempt: {
        ShipmentQuery query = drillQuery({outForDelivery, rescheduled, processing, inWarehouse, notReceivedFromCourier});
        query.minAttempts = 3;
        return query;
    }
    case AttentionKind::overdueReschedule: {
        ShipmentQuery query = drillQuery({rescheduled});
        // The limit is midnight, not the current time: at 14:00 on 31 March it is 00:00 on 31
        // March, so a slot set for 09:00 today is not overdue yet. The day is read in the zone of
        // `now` but its start is taken in system local time, so `now` should be a local time.
        query.rescheduledBefore = now.date().startOfDay();
        return query;
    }
    case AttentionKind::stuckWithCourier: {
        ShipmentQuery query = drillQuery({outForDelivery});
        // A rolling limit of 48 elapsed hours rather than calendar days: 14:00 on 31 March gives
        // 14:00 on 29 March when no clock change lies between. The warehouse limit below works the
        // same way with 72 hours.
        query.updatedBefore = now.addSecs(-stuckWithCourierSeconds);
        return query;
    }
    case AttentionKind::staleWarehouse: {
        ShipmentQuery query = drillQuery({inWarehouse, lineInWarehouse});
        query.updatedBefore = now.addSecs(-staleWarehouseSeconds);
        return query;
    }
    case AttentionKind::unassignedActive: {
        // buildAttentionItems repeats these four statuses in its dispatch route for the same kind;
        // change both together, or the query and the page will cover different shipments.
        ShipmentQuery query = drillQuery({created, pendingPickup, inWarehouse, processing});
        query.unassignedOnly = true;
        return query;
    }
    case AttentionKind::returnPending: return drillQuery({returned, returnInWarehouse, notReceivedFromCourier});
    default: return std::nullopt;
    }
}

QList<AttentionItem> buildAttentionItems(qint64 exceptionsExceeded, bool isEn, const OperationsToday& today,
                                         const QDateTime& now) {
    using enum ShipmentStatus;
    QList<AttentionItem> items;
    // `route` is a callable and runs only once the count has passed the test, so no drill link is
    // built for a decision that is left out.
    const auto add = [&](AttentionKind kind, qint64 count, bool critical, const auto& route) {
        if (count > 0) items.append({kind, count, attentionSubtitle(kind, isEn), critical, route()});
    };
    // The kind is captured by value because the parameter ends when `drill` returns, while `now`
    // belongs to the caller and outlives the whole build.
    const auto drill = [&](AttentionKind kind) { return [kind, &now] { return drillLink(kind, now); }; };
    // Wraps a ready route in the callable form `add` expects. Unlike a drill link, the route
    // itself is worked out before `add` looks at the count.
    const auto fixed = [](QString route) { return [route] { return route; }; };
    add(AttentionKind::exceptionsExceeded, exceptionsExceeded, true, fixed(customerServiceCenterRoute()));
    add(AttentionKind::overdueReschedule, today.attentionOverdueReschedule, true, drill(AttentionKind::overdueReschedule));
    add(AttentionKind::multiAttempt, today.attentionMultiAttempt, true, drill(AttentionKind::multiAttempt));
    add(AttentionKind::stuckWithCourier, today.attentionStuckWithCourier, false, drill(AttentionKind::stuckWithCourier));
    add(AttentionKind::unassignedActive, today.attentionUnassignedActive, false,
        fixed(dispatchRoute({created, pendingPickup, inWarehouse, processing}, true)));
    add(AttentionKind::staleWarehouse, today.attentionStaleWarehouse, false, drill(AttentionKind::staleWarehouse));
    add(AttentionKind::returnPending, today.attentionReturnPending, false, fixed(warehouseRoute(u"returns"_s)));
    add(AttentionKind::lostOrDamaged, today.lostOrDamaged(), true, fixed(shipmentDeepLinkUri(drillQuery({lost, damaged}))));
    add(AttentionKind::cashCouriers, today.couriersCashOverLimit, false, fixed(financeCustodyRoute()));
    add(AttentionKind::runsheetsAccountingReview, today.runsheetsAccountingReview, false,
        fixed(runsheetSettlementsRoute(u"accounting_review"_s)));
    add(AttentionKind::runsheetsAwaitingDispatch, today.runsheetsAwaitingDispatch, false, fixed(dispatchRunsheetsRoute()));
    // The sort must be stable, since the order of the `add` calls above is the order within each
    // group. With counts for exceptionsExceeded, stuckWithCourier and lostOrDamaged only, the
    // result is exceptionsExceeded, lostOrDamaged, stuckWithCourier. Two items with the same flag
    // compare false both ways, which keeps the comparison a valid strict ordering.
    std::stable_sort(items.begin(), items.end(),
                     [](const AttentionItem& a, const AttentionItem& b) { return a.critical && !b.critical; });
    return items;
}

}  // namespace tarvo
