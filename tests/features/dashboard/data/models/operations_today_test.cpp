/*
 * Checks that the backlog counts are read from the "backlog" object, with zero for anything
 * missing or null.
 */
#include "features/dashboard/data/models/operations_today.h"

#include "core/utils/type_error.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(OperationsToday, ReadsTheBacklogCountsAndZeroForWhatIsMissing) {
    // The 9.7 is cut to 9, and the created count under "today" does not affect the result.
    EXPECT_EQ(OperationsToday::fromJsonSafe(Json::parse(
                  R"({"backlog":{"awaiting_intake":4,"in_warehouse":9.7,"processing":null},"today":{"created":3}})")),
              (OperationsToday{.backlogAwaitingIntake = 4, .backlogInWarehouse = 9}));
    EXPECT_EQ(OperationsToday::fromJsonSafe(Json::parse(R"({"backlog":[1,2]})")), OperationsToday());
    EXPECT_EQ(OperationsToday::fromJsonSafe(Json::parse(R"("today")")), OperationsToday());
    // A count given as text is an error, not a zero.
    EXPECT_THROW(OperationsToday::fromJsonSafe(Json::parse(R"({"backlog":{"return_waiting":"2"}})")), TypeError);
}
