/*
 * Checks how the day's operations picture is read from its nested sections. Missing or null counts
 * become 0, fractions are cut, and a section that is no object counts as empty. A count of the
 * wrong kind inside a proper section throws a TypeError, so no partly wrong picture comes back.
 */
#include "core/utils/type_error.h"
#include "features/operations/data/models/operations_today.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(OperationsToday, ReadsTheBacklogCountsAndZeroForWhatIsMissing) {
    // 9.7 becomes 9 and the null processing count becomes 0, which is why the expected value does
    // not name it.
    EXPECT_EQ(OperationsToday::fromJsonSafe(Json::parse(
                  R"({"backlog":{"awaiting_intake":4,"in_warehouse":9.7,"processing":null},"today":{"created":3}})")),
              (OperationsToday{.todayCreated = 3, .backlogAwaitingIntake = 4, .backlogInWarehouse = 9}));
    EXPECT_EQ(OperationsToday::fromJsonSafe(Json::parse(R"({"backlog":[1,2]})")), OperationsToday());
    EXPECT_EQ(OperationsToday::fromJsonSafe(Json::parse(R"("today")")), OperationsToday());
    EXPECT_THROW(OperationsToday::fromJsonSafe(Json::parse(R"({"backlog":{"return_waiting":"2"}})")), TypeError);
}

TEST(OperationsToday, ReadsEverySectionAndTheStatusMapAndAnyCountOfTheWrongKindFailsThePicture) {
    // The assertions below sample at least one count from each of the five sections.
    const OperationsToday read = OperationsToday::fromJson(Json::parse(R"({
        "attention":{"multi_attempt":2.9,"stuck_with_courier":1,"stale_warehouse":2,"unassigned_active":3,
                     "overdue_reschedule":4,"return_pending":5},
        "today":{"created":6,"delivered":7,"returned":8,"received":9,"dispatched":10},
        "backlog":{"by_status":{"lost":1,"in_warehouse":4,"damaged":null},"out_for_delivery":11,"rescheduled":12},
        "couriers":{"online":13,"with_workload":14,"active_workload":15,"unassigned":16,"cash_over_limit":17},
        "runsheets":{"awaiting_dispatch":18,"accounting_review":19,"returns_receiving":20}})"));
    EXPECT_EQ(read.attentionMultiAttempt, 2);
    EXPECT_EQ(read.attentionReturnPending, 5);
    EXPECT_EQ(read.todayDispatched, 10);
    // A null status keeps its key with the value 0 and is not left out of the map.
    EXPECT_EQ(read.backlogByStatus, (QMap<QString, qint64>{{u"lost"_s, 1}, {u"in_warehouse"_s, 4}, {u"damaged"_s, 0}}));
    // Adds lost and damaged from the map: 1 + 0.
    EXPECT_EQ(read.lostOrDamaged(), 1);
    EXPECT_EQ(read.backlogRescheduled, 12);
    EXPECT_EQ(read.couriersCashOverLimit, 17);
    EXPECT_EQ(read.runsheetsReturnsReceiving, 20);

    // A text, a list and a boolean must each fail, also when the count lies one level deeper in
    // by_status.
    for (const char* wrong : {R"({"attention":{"multi_attempt":"2"}})", R"({"couriers":{"online":[1]}})",
                              R"({"backlog":{"by_status":{"lost":"1"}}})", R"({"runsheets":{"awaiting_dispatch":true}})"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(OperationsToday::fromJsonSafe(Json::parse(wrong)), TypeError);
    }
    // Here the sections themselves have the wrong shape, which is tolerated, unlike a wrong count
    // within them.
    EXPECT_EQ(OperationsToday::fromJson(Json::parse(R"({"attention":[],"backlog":{"by_status":[1]}})")), OperationsToday());
}
