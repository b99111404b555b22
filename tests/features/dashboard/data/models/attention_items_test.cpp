/*
 * Checks how the day's operation counts become an ordered list of decisions, each with a kind, a
 * count, a critical mark, a subtitle and a route to open. It also checks which kinds offer a
 * shipment query. The current time is passed in and fixed, so the dates inside the routes can be
 * compared as exact text.
 */
#include "features/dashboard/data/models/attention_items.h"
#include "features/operations/data/models/operations_today.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

const QDateTime now(QDate(2025, 3, 31), QTime(10, 30));

// The plain counts are all different, so one that lands under the wrong kind is noticed. Lost and
// damaged are one each and must be added up to 2. The count of exceeded exceptions is not part of
// this object; it is passed separately.
OperationsToday everythingAboveZero() {
    OperationsToday today;
    today.attentionMultiAttempt = 2;
    today.attentionStuckWithCourier = 3;
    today.attentionStaleWarehouse = 4;
    today.attentionUnassignedActive = 5;
    today.attentionOverdueReschedule = 6;
    today.attentionReturnPending = 7;
    today.backlogByStatus = {{u"lost"_s, 1}, {u"damaged"_s, 1}};
    today.couriersCashOverLimit = 8;
    today.runsheetsAwaitingDispatch = 9;
    today.runsheetsAccountingReview = 10;
    return today;
}

QString link(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// The order is fixed by kind, not by size: the four critical ones lead, and 10 stands before 9 at
// the end. Date limits come from now: overdue reschedules use the start of the day, stuck parcels
// go back two days to 29 March 10:30, and stale warehouse parcels three days to 28 March 10:30.
// Colons appear as %3A.
TEST(AttentionItems, EveryDecisionInItsPlaceCriticalFirstWithItsCountAndRoute) {
    const QList<AttentionItem> items = buildAttentionItems(1, true, everythingAboveZero(), now);
    const struct {
        AttentionKind kind;
        qint64 count;
        bool critical;
        QString route;
    } expected[] = {
        {AttentionKind::exceptionsExceeded, 1, true, link("/admin/customer-service-center")},
        {AttentionKind::overdueReschedule, 6, true, link("/shipments?s=rescheduled&rb=2025-03-31T00%3A00%3A00.000")},
        {AttentionKind::multiAttempt, 2, true,
         link("/shipments?s=out_for_delivery,rescheduled,processing,in_warehouse,not_received_from_courier&att=3")},
        {AttentionKind::lostOrDamaged, 2, true, link("/shipments?s=lost,damaged")},
        {AttentionKind::stuckWithCourier, 3, false, link("/shipments?s=out_for_delivery&ub=2025-03-29T10%3A30%3A00.000")},
        {AttentionKind::unassignedActive, 5, false,
         link("/admin/dispatch?s=created,pending_pickup,in_warehouse,processing&un=1")},
        {AttentionKind::staleWarehouse, 4, false,
         link("/shipments?s=in_warehouse,line_in_warehouse&ub=2025-03-28T10%3A30%3A00.000")},
        {AttentionKind::returnPending, 7, false, link("/warehouse?bucket=returns")},
        {AttentionKind::cashCouriers, 8, false, link("/finance/custody")},
        {AttentionKind::runsheetsAccountingReview, 10, false, link("/finance/settlements?state=accounting_review")},
        {AttentionKind::runsheetsAwaitingDispatch, 9, false, link("/admin/dispatch?view=runsheets")},
    };
    // Stops the test on a wrong size, since the loop below would otherwise read past the end of
    // items.
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t at = 0; at < std::size(expected); ++at) {
        SCOPED_TRACE(attentionKindName(expected[at].kind).toStdString());
        EXPECT_EQ(items[at].kind, expected[at].kind);
        EXPECT_EQ(items[at].count, expected[at].count);
        EXPECT_EQ(items[at].critical, expected[at].critical);
        EXPECT_EQ(items[at].route, expected[at].route);
        EXPECT_FALSE(items[at].subtitle.isEmpty());
    }
}

// A zero count yields no entry at all. The second argument picks the wording: true gives English,
// false Arabic.
TEST(AttentionItems, OnlyCountsAboveZeroBecomeDecisionsInTheLanguageAsked) {
    EXPECT_TRUE(buildAttentionItems(0, true, OperationsToday(), now).isEmpty());

    OperationsToday lostOnly;
    // One of the two statuses is enough for the item, and its route still lists both.
    lostOnly.backlogByStatus = {{u"lost"_s, 1}};
    const QList<AttentionItem> lost = buildAttentionItems(0, false, lostOnly, now);
    ASSERT_EQ(lost.size(), 1);
    EXPECT_EQ(lost[0], (AttentionItem{AttentionKind::lostOrDamaged, 1, u"خد القرار النهائي واتحاسب مع التاجر"_s, true,
                                      u"/shipments?s=lost,damaged"_s}));

    OperationsToday quiet;
    quiet.attentionStuckWithCourier = 1;
    quiet.runsheetsAwaitingDispatch = 1;
    const QList<AttentionItem> english = buildAttentionItems(0, true, quiet, now);
    ASSERT_EQ(english.size(), 2);
    EXPECT_EQ(english[0].subtitle, u"Follow up with couriers to close delivery or recover parcels"_s);
    EXPECT_EQ(english[1].kind, AttentionKind::runsheetsAwaitingDispatch);
}

TEST(AttentionItems, OnlyShipmentListsHaveADrillQuery) {
    // The route does not tell whether a kind has a query: lostOrDamaged opens the shipments page
    // yet has none, while returnPending opens the warehouse page and has one.
    for (AttentionKind kind : {AttentionKind::exceptionsExceeded, AttentionKind::lostOrDamaged, AttentionKind::cashCouriers,
                               AttentionKind::runsheetsAwaitingDispatch, AttentionKind::runsheetsAccountingReview})
        EXPECT_FALSE(attentionQuery(kind, now)) << attentionKindName(kind).toStdString();
    const std::optional<ShipmentQuery> returns = attentionQuery(AttentionKind::returnPending, now);
    ASSERT_TRUE(returns);
    // These fields pin what the query carries besides its own filter: active rows, newest first,
    // 50 to a page and no search text.
    EXPECT_EQ(returns->rowState, ShipmentRowState::active);
    EXPECT_EQ(returns->sortField, ShipmentSortField::createdAt);
    EXPECT_EQ(returns->sortDirection, SortDirection::desc);
    EXPECT_EQ(returns->pageSize, 50);
    EXPECT_FALSE(returns->assignedOnly);
    EXPECT_TRUE(returns->search.isEmpty());
}
