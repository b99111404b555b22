/*
 * Checks how an attention item becomes a decision card: its title, action, icon and the route
 * behind its count. The items are either built from the day's operations figures or made by hand,
 * and decisionCardFor turns each into a card for one language. The label for folded alerts is
 * checked separately, because Arabic changes its wording with the number.
 */
#include "features/dashboard/presentation/today/decision_cards.h"
#include "features/operations/data/models/operations_today.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// A fixed time goes into both the building of items and the cards, so no result depends on when
// the test runs.
const QDateTime decisionNow(QDate(2025, 3, 31), QTime(10, 30));

// The count of 3 and the text "x" are fillers: the titles expected below follow from the kind
// alone.
AttentionItem itemOf(AttentionKind kind, QString route, bool critical = false) { return {kind, 3, u"x"_s, critical, std::move(route)}; }

}  // namespace

TEST(DecisionCards, OnlyTheUnassignedAndTheReturnsCountOpenTheShipmentList) {
    // Each figure set here is above 0 so that its kind appears among the items. The damaged
    // shipment comes in through the backlog by status and yields lostOrDamaged.
    OperationsToday today;
    today.attentionUnassignedActive = 2;
    today.attentionReturnPending = 1;
    today.attentionMultiAttempt = 4;
    today.backlogByStatus = {{u"damaged"_s, 1}};
    today.runsheetsAwaitingDispatch = 5;
    const struct {
        AttentionKind kind;
        bool separate;
        // Null stands for a card whose count opens the same route as the item itself.
        const char* countRoute;
    } expected[] = {
        {AttentionKind::unassignedActive, true, "/shipments?s=created,pending_pickup,in_warehouse,processing&un=1"},
        {AttentionKind::returnPending, true, "/shipments?s=returned,return_in_warehouse,not_received_from_courier"},
        {AttentionKind::multiAttempt, false, nullptr},
        {AttentionKind::lostOrDamaged, false, nullptr},
        {AttentionKind::runsheetsAwaitingDispatch, false, nullptr},
    };
    const QList<AttentionItem> items = buildAttentionItems(0, true, today, decisionNow);
    for (const auto& c : expected) {
        SCOPED_TRACE(attentionKindName(c.kind).toStdString());
        const auto item = std::find_if(items.begin(), items.end(), [&](const AttentionItem& i) { return i.kind == c.kind; });
        // Stops before the iterator is dereferenced, in case the kind is not among the items.
        ASSERT_NE(item, items.end());
        const DecisionCardData card = decisionCardFor(*item, true, decisionNow);
        EXPECT_EQ(card.hasSeparateCountRoute(), c.separate);
        EXPECT_EQ(card.countRoute, c.countRoute ? QString::fromLatin1(c.countRoute) : item->route);
    }
}

TEST(DecisionCards, TitlesActionsAndIconsByLanguage) {
    const DecisionCardData english = decisionCardFor(itemOf(AttentionKind::cashCouriers, u"/finance/custody"_s), true, decisionNow);
    EXPECT_EQ(english.title, u"Couriers over cash limit"_s);
    EXPECT_EQ(english.actionLabel, u"Collect custody"_s);
    EXPECT_EQ(english.icon, u"payments"_s);
    const DecisionCardData arabic =
        decisionCardFor(itemOf(AttentionKind::runsheetsAccountingReview, u"/finance/settlements"_s), false, decisionNow);
    EXPECT_EQ(arabic.title, u"شيتات مستنية التقفيل"_s);
    EXPECT_EQ(arabic.actionLabel, u"تقفيل الشيتات"_s);
}

TEST(DecisionCards, TheFoldedDecisionsLabelByCount) {
    // English only tells 1 from the rest. Arabic has a form without a digit for 1 and another for
    // 2, a plural with the number from 3 to 10, and a singular noun again from 11, so 10 and 11
    // mark the border.
    const struct {
        qsizetype hidden;
        const char* english;
        const char* arabic;
    } cases[] = {
        {1, "Show 1 more alert", "عرض تنبيه آخر"},
        {2, "Show 2 more alerts", "عرض تنبيهين آخرين"},
        {3, "Show 3 more alerts", "عرض 3 تنبيهات أخرى"},
        {7, "Show 7 more alerts", "عرض 7 تنبيهات أخرى"},
        {10, "Show 10 more alerts", "عرض 10 تنبيهات أخرى"},
        {11, "Show 11 more alerts", "عرض 11 تنبيها آخر"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hidden);
        EXPECT_EQ(moreAlertsLabel(c.hidden, true), QString::fromUtf8(c.english));
        EXPECT_EQ(moreAlertsLabel(c.hidden, false), QString::fromUtf8(c.arabic));
    }
}
