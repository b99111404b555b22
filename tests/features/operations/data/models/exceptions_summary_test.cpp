/*
 * Checks the exceptions summary, which pairs strict counts with tolerant rows. A count sent as
 * text throws, but a row with odd fields is kept with defaults or absent values as long as it has
 * a usable alert id.
 */
#include "features/operations/data/models/exceptions/exceptions_summary.h"

#include "core/utils/type_error.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(ExceptionsSummary, CountsAreNumbersTruncatedAndAnythingButAnObjectIsEmpty) {
    // 2.9 is cut to 2. Below, a null total and rows that are no list both give the default, and
    // only the text "5" throws.
    const ExceptionsSummary summary = ExceptionsSummary::fromJsonSafe(Json::parse(R"({"total":5,"exceeded":2.9})"));
    EXPECT_EQ(summary, (ExceptionsSummary{.total = 5, .exceeded = 2}));
    EXPECT_EQ(ExceptionsSummary::fromJsonSafe(Json::parse(R"([{"total":5}])")), ExceptionsSummary());
    EXPECT_EQ(ExceptionsSummary::fromJsonSafe(Json::parse(R"({"total":null,"rows":"none"})")), ExceptionsSummary());
    EXPECT_THROW(ExceptionsSummary::fromJsonSafe(Json::parse(R"({"total":"5"})")), TypeError);
}

TEST(ExceptionsSummary, RowsWithoutAnAlertIdAreDroppedAndTheRestReadTolerantly) {
    // Four entries go in and two come out: the blank alert id and the bare 7 are dropped. The
    // number 42 is a valid id and becomes text.
    const ExceptionsSummary summary = ExceptionsSummary::fromJsonSafe(Json::parse(
        R"({"rows":[{"alert_id":"   ","title":"skipped"},7,
                    {"alert_id":"a1","sla_minutes":"30","remaining_minutes":12.5,"created_at":"yesterday",
                     "metadata":{"shipment_id":"s1"}},
                    {"alert_id":42,"title":7,"severity_db":null,"created_at":" 2026-03-01T10:00:00Z ",
                     "metadata":[1]}]})"));
    ASSERT_EQ(summary.rows.size(), 2);
    const CompanyException& first = summary.rows[0];
    EXPECT_EQ(first.alertId, u"a1"_s);
    // Whole minutes may come as text, so "30" reads as 30.
    EXPECT_EQ(first.slaMinutes, 30);
    EXPECT_EQ(first.remainingMinutes, std::nullopt);  // a fraction is no whole number of minutes
    EXPECT_EQ(first.severityDb, u"medium"_s);
    EXPECT_EQ(first.severitySla, u"ok"_s);
    EXPECT_EQ(first.createdAt, std::nullopt);
    EXPECT_EQ(first.metadata, Json::parse(R"({"shipment_id":"s1"})"));
    const CompanyException& second = summary.rows[1];
    EXPECT_EQ(second.alertId, u"42"_s);
    EXPECT_EQ(second.title, u"7"_s);
    EXPECT_EQ(second.severityDb, u"medium"_s);
    // The spaces around the time are ignored, whereas "yesterday" in the first row gives no time.
    EXPECT_EQ(second.createdAt, QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    // Metadata is kept only when it is an object, and this row sends a list.
    EXPECT_EQ(second.metadata, std::nullopt);
}
