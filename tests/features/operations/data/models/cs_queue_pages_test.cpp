/*
 * Checks how the exceptions and return request pages, and the rows inside them, are read from
 * JSON. Two levels of strictness meet here: an answer or list of the wrong shape gives an empty
 * page, while a count or amount sent as text throws a TypeError for the whole page. Single
 * exception cases read their ids and minutes more loosely.
 */
#include "features/operations/data/models/service/cs_queue_pages.h"

#include "core/utils/type_error.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(CsExceptionsPage, ReadsItsCountsAndKeepsOnlyTheObjectRowsInOrder) {
    // The 7 and the "x" are no objects and fall out, while s1 and s2 keep their order. The total
    // 31.9 is cut to 31, not rounded to 32.
    const CsExceptionsPage page = CsExceptionsPage::fromJsonSafe(Json::parse(
        R"({"rows":[{"alert_id":"s1","title":"Late"},7,"x",{"alert_id":"s2"}],
            "total":31.9,"exceeded":4,"warning":2,"normal":25,"has_more":true})"));
    ASSERT_EQ(page.rows.size(), 2);
    EXPECT_EQ(page.rows[0].alertId, u"s1"_s);
    EXPECT_EQ(page.rows[1].alertId, u"s2"_s);
    EXPECT_EQ(page.total, 31);
    EXPECT_EQ(page.exceeded, 4);
    EXPECT_EQ(page.warning, 2);
    EXPECT_EQ(page.normal, 25);
    EXPECT_TRUE(page.hasMore);
}

TEST(CsExceptionsPage, OddAnswersGiveTheEmptyPageAndAWrongCountFailsIt) {
    const struct {
        const char* name;
        const char* answer;
    } empties[] = {
        {"a list", R"([{"rows":[]}])"},
        {"a text", R"("rows")"},
        {"rows that are no list, has_more as text", R"({"rows":{"alert_id":"s1"},"has_more":"true"})"},
    };
    // Each answer goes through both page types, and comparing with a default page shows that no
    // field was half read. A has_more sent as text must not turn the flag on.
    for (const auto& c : empties) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsExceptionsPage::fromJsonSafe(Json::parse(c.answer)), CsExceptionsPage());
        EXPECT_EQ(ReturnRequestsPage::fromJsonSafe(Json::parse(c.answer)), ReturnRequestsPage());
    }
    // A text count is not read as 3 or replaced by 0. One bad amount inside a row also fails the
    // page, although a row that is no object is merely skipped.
    EXPECT_THROW(CsExceptionsPage::fromJsonSafe(Json::parse(R"({"total":"3"})")), TypeError);
    EXPECT_THROW(CsExceptionsPage::fromJsonSafe(Json::parse(R"({"rows":[{"age_hours":"2"}]})")), TypeError);
    EXPECT_THROW(ReturnRequestsPage::fromJsonSafe(Json::parse(R"({"rows":[{"return_shipping_fee":"15"}]})")),
                 TypeError);
}

TEST(CsExceptionCase, ReadsTolerantlyWithItsDefaults) {
    const CsExceptionCase bare = CsExceptionCase::fromJson(Json::object());
    EXPECT_EQ(bare.severitySla, u"ok"_s);
    EXPECT_EQ(bare.severityDb, u"medium"_s);
    EXPECT_EQ(bare.ageHours, 0);
    EXPECT_EQ(bare.slaMinutes, std::nullopt);

    // The id 42 becomes the text "42" and the minutes "90" become a number, unlike the page's
    // total. -12.7 is cut towards zero to -12, where rounding down would give -13.
    const CsExceptionCase c = CsExceptionCase::fromJson(Json::parse(
        R"({"alert_id":42,"severity_sla":"exceeded","sla_minutes":"90","remaining_minutes":-12.7,
            "created_at":"2026-03-01T10:00:00Z","metadata":{"k":1},"tracking_number":"AWB-1",
            "customer_name":null,"age_hours":2.4,"next_action":"reschedule"})"));
    EXPECT_EQ(c.alertId, u"42"_s);
    EXPECT_EQ(c.slaMinutes, 90);
    EXPECT_EQ(c.remainingMinutes, -12);
    EXPECT_EQ(c.createdAt, QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(c.metadata, Json::parse(R"({"k":1})"));
    EXPECT_EQ(c.customerName, QString());
    EXPECT_DOUBLE_EQ(c.ageHours, 2.4);
    EXPECT_EQ(c.nextAction, u"reschedule"_s);

    // Values that hold no number must give no value at all, since 0 would read as a real count of
    // minutes.
    const Json minutes[] = {Json("x"), Json(true), Json::array()};
    for (const Json& value : minutes) {
        SCOPED_TRACE(value.dump());
        EXPECT_EQ(CsExceptionCase::parseInt(&value), std::nullopt);
    }
}

TEST(ReturnRequestRow, ReadsTheFeeAndOnlyTheDatesThatAreGiven) {
    // An empty text and "soon" both leave the date absent instead of failing the row. The second
    // row has no fee, which reads as 0.
    const ReturnRequestsPage page = ReturnRequestsPage::fromJsonSafe(Json::parse(
        R"({"rows":[{"return_id":"r1","shipment_id":"s1","stage":"ready_to_return","return_shipping_fee":35.5,
                     "received_at":"2026-03-01 09:30:00","merchant_received_at":"","created_at":"soon"},
                    {"return_id":"r2"}],"total":2,"has_more":false})"));
    ASSERT_EQ(page.rows.size(), 2);
    EXPECT_EQ(page.total, 2);
    const ReturnRequestRow& first = page.rows[0];
    EXPECT_EQ(first.stage, u"ready_to_return"_s);
    EXPECT_DOUBLE_EQ(first.returnShippingFee, 35.5);
    // The text names no time zone, so the expected value is built in local time.
    EXPECT_EQ(first.receivedAt, QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
    EXPECT_EQ(first.merchantReceivedAt, std::nullopt);
    EXPECT_EQ(first.createdAt, std::nullopt);
    EXPECT_DOUBLE_EQ(page.rows[1].returnShippingFee, 0);
}
