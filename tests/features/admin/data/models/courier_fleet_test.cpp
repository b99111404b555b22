/*
 * Checks the courier fleet rules that work directly on JSON rows: finding the summary rows in an
 * answer, merging them into the couriers, leaving out those whose join request is not approved,
 * and counting the tiles. The merge writes the custody count and cash in hand that the limit
 * checks and the tiles read by the same keys. Ids are compared by their text, so a number and a
 * string can name the same courier.
 */
#include "features/admin/data/models/courier_fleet.h"

#include "features/admin/admin_json_rows.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {
// Keeps every element as it is, including ones that are no object, so a test decides for itself
// what the called function gets.
QList<Json> rowsOf(const char* list) {
    QList<Json> rows;
    for (const Json& row : Json::parse(list)) rows.append(row);
    return rows;
}
}  // namespace

TEST(CourierFleet, SummaryRowsAreFoundInEveryShapeTheAnswerTakes) {
    struct Case {
        const char* name;
        const char* answer;
        const char* rows;
    };
    // A data value that isn't null is looked into first, then a list is taken as it is and an
    // object gives its rows. The 5 in the first case is dropped because it is no object.
    const Case cases[] = {
        {"a list under data", R"({"data":[{"courier_id":"1"},5]})", R"([{"courier_id":"1"}])"},
        {"a bare list", R"([{"courier_id":"2"}])", R"([{"courier_id":"2"}])"},
        {"rows of an object", R"({"rows":[{"courier_id":"3"}]})", R"([{"courier_id":"3"}])"},
        {"rows under an inner data", R"({"data":{"rows":[{"courier_id":"4"}]}})", R"([{"courier_id":"4"}])"},
        {"a null data reads the object itself", R"({"data":null,"rows":[{"courier_id":"5"}]})",
         R"([{"courier_id":"5"}])"},
        {"another shape has none", R"({"c1":{"custody_count":3}})", "[]"},
        {"a text has none", R"("x")", "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(adminRowsJson(opsSummaryRowsOf(Json::parse(c.answer))), JsonIs(c.rows));
    }
}

TEST(CourierFleet, TheMergeMatchesIdsByTheirTextAndCopiesTheBalanceAsCashInHand) {
    // Both summary rows for courier 7 match, one by number and one by text, and the later one
    // wins. Its custody of 4.9 is cut to 4, its null active count becomes 0, and the balance of
    // 120.5 replaces the old cash of 9.
    const QList<Json> merged =
        mergeCourierSummary(rowsOf(R"([{"id":"7","wallet_balance":120.5,"cash_in_hand":9,"custody_count":44},
                   {"id":"8","custody_count":3},
                   {"full_name":"no id"}])"),
                            rowsOf(R"([{"courier_id":7,"custody_count":1,"active_count":1,"return_count":1},
                   {"courier_id":"7","custody_count":4.9,"active_count":null,"return_count":2},
                   {"courier_id":"9","custody_count":50}])"));
    // Courier 8 loses its own custody of 3, since no summary row means zero counts. Summary row 9
    // has no courier and adds nothing, and the courier without an id is kept with zeros.
    EXPECT_THAT(adminRowsJson(merged), JsonIs(R"([
        {"id":"7","wallet_balance":120.5,"cash_in_hand":120.5,"custody_count":4,"active_count":0,"return_count":2},
        {"id":"8","custody_count":0,"active_count":0,"return_count":0,"cash_in_hand":0.0},
        {"full_name":"no id","custody_count":0,"active_count":0,"return_count":0,"cash_in_hand":0.0}])"));
}

TEST(CourierFleet, CouriersWithAnyJoinRequestNotApprovedAreNeitherListedNorCounted) {
    const QList<Json> couriers = rowsOf(R"([{"id":"1","is_online":true},{"id":"2","is_online":true},
        {"id":"3"},{"id":"4"},{"id":"5","is_active":false}])");
    // Request 4 has no status and counts as not approved, and the numeric profile_id 3 still
    // matches courier "3". Courier 5 is inactive but approved, so it stays listed.
    const QList<Json> requests = rowsOf(R"([{"profile_id":"2","status":"pending"},{"profile_id":3,"status":"rejected"},
        {"profile_id":"4"},{"profile_id":"5","status":"approved"},{"profile_id":"1","status":"approved"}])");
    const QList<Json> listed = listedCouriers(couriers, requests);
    QStringList ids;
    for (const Json& courier : listed) ids << courier["id"].get<QString>();
    EXPECT_EQ(ids, (QStringList{u"1"_s, u"5"_s}));
    // The tiles are counted from the listed couriers; counting all five would add courier 2 and
    // give two online.
    EXPECT_EQ(courierTiles(listed), (CourierTiles{.total = 2, .online = 1, .disabled = 1}));
    EXPECT_TRUE(hasPendingJoinRequest(requests));
    // A rejected request is settled, so it does not count as pending although it keeps its courier
    // off the list.
    EXPECT_FALSE(hasPendingJoinRequest(rowsOf(R"([{"status":"approved"},{"status":"rejected"}])")));
}

TEST(CourierFleet, LimitsCountOnlyPastThemAndANoLimitNeverOverflows) {
    struct Case {
        const char* name;
        const char* courier;
        bool overCash;
        bool overCapacity;
    };
    // Both limits are strict: 35 of 35 is within, 36 is over. An absent capacity reads as 35,
    // while a credit limit of 0 or less switches the cash check off.
    const Case cases[] = {
        {"custody equal to the capacity is not over", R"({"custody_count":35,"delivery_capacity":35})", false, false},
        {"one more is over", R"({"custody_count":36,"delivery_capacity":35})", false, true},
        {"no capacity reads 35", R"({"custody_count":36})", false, true},
        {"cash within the limit", R"({"credit_limit":500,"cash_in_hand":500})", false, false},
        {"cash past the limit", R"({"credit_limit":500,"cash_in_hand":500.01})", true, false},
        {"a zero limit is no limit", R"({"credit_limit":0,"cash_in_hand":90000})", false, false},
        {"a negative limit is no limit", R"({"credit_limit":-5,"cash_in_hand":90000})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json courier = Json::parse(c.courier);
        EXPECT_EQ(isOverCashLimit(courier), c.overCash);
        EXPECT_EQ(isOverCapacity(courier), c.overCapacity);
    }
    // The first row counts as disabled through disabled_at although is_active is true, and its
    // cash of 11 passes the limit of 10. Custody adds up to 3 + 4 = 7.
    const QList<Json> listed = rowsOf(R"([{"custody_count":3,"credit_limit":10,"cash_in_hand":11,
        "disabled_at":"2025-01-01","is_active":true},{"custody_count":4}])");
    EXPECT_EQ(courierTiles(listed), (CourierTiles{.total = 2, .disabled = 1, .inCustody = 7, .overCashLimit = 1}));
}
