/*
 * Checks, without a screen, how the summary's JSON becomes the texts of the seven tiles and when
 * it calls for a banner. The first test sends raw JSON through flowMetrics. The second passes
 * failed, loaded and loading states through flowSummaryInUse and flowIssue; flowIssue takes the
 * load state and the summary in use separately, because the two can disagree.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "features/operations/presentation/flow/operations_flow_figures.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Keeps the order flowMetrics returns, so one list comparison fixes the values, the order and the
// number of tiles.
QStringList shownValues(const Json& summary) {
    QStringList values;
    for (const FlowMetric& metric : flowMetrics(summary)) values << metric.value;
    return values;
}

}  // namespace

TEST(OperationsFlowFigures, EachCountIsReadByItsOwnRuleAndAnythingMissingShowsZero) {
    // Tiles 1 to 3 read the counts object, tiles 4 to 7 read top-level keys. Only the latter
    // accept text: "7" shows 7 for open_returns but 0 for pending_pickup. Numbers are cut, not
    // rounded (3.9 shows 3), while the text "1.5" is no whole number and shows 0.
    const struct {
        const char* name;
        const char* summary;
        QStringList values;  // the seven tiles, in order
    } cases[] = {
        {"some counts", R"({"counts":{"in_warehouse":12},"open_runsheets":"4"})",
         {u"0"_s, u"12"_s, u"0"_s, u"4"_s, u"0"_s, u"0"_s, u"0"_s}},
        {"a shipment count as text shows 0, a top-level one is read",
         R"({"counts":{"pending_pickup":"7"},"open_returns":"7"})",
         {u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"7"_s, u"0"_s}},
        {"fractions are dropped", R"({"counts":{"out_for_delivery":3.9},"pending_invoices":2.7,"awaiting_return_sheets":"1.5"})",
         {u"0"_s, u"0"_s, u"3"_s, u"0"_s, u"0"_s, u"0"_s, u"2"_s}},
        {"counts of the wrong kind", R"({"counts":[1,2],"open_runsheets":true,"open_returns":{"n":1}})",
         {u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}},
        {"everything", R"({"data":{},"counts":{"pending_pickup":1,"in_warehouse":2,"out_for_delivery":3},
            "open_runsheets":4,"awaiting_return_sheets":5,"open_returns":6,"pending_invoices":7})",
         {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownValues(Json::parse(c.summary)), c.values);
    }
}

TEST(OperationsFlowFigures, TheBannerSaysWhetherTheSummaryOrSomeCountsFailed) {
    const AsyncValue<Json> failed = AsyncValue<Json>::error(std::make_exception_ptr(BackendApiException::offline()));
    const std::optional<FlowIssue> whole = flowIssue(failed, flowSummaryInUse(failed));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->title, u"ملخص سير العمليات ماتحملش"_s);
    EXPECT_FALSE(whole->detail.isEmpty());
    EXPECT_EQ(shownValues(flowSummaryInUse(failed)), QStringList(7, u"0"_s));

    // One entry is a number on purpose: 5 must appear in the detail as text, joined by the Arabic
    // comma.
    const Json someFailed = Json::parse(R"({"counts":{"in_warehouse":3},"metric_errors":["runsheets",5]})");
    const std::optional<FlowIssue> partial = flowIssue(AsyncValue<Json>::data(someFailed), someFailed);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->title, u"شوية أرقام متحملتش"_s);
    EXPECT_EQ(partial->detail, u"runsheets، 5"_s);

    // An empty list, a value that is no list and a missing key all mean that no count failed.
    for (const char* shown : {R"({"metric_errors":[]})", R"({"metric_errors":"runsheets"})", "{}"}) {
        SCOPED_TRACE(shown);
        EXPECT_FALSE(flowIssue(AsyncValue<Json>::data(Json::parse(shown)), Json::parse(shown)));
    }
    // Counts that failed for the user signed in before say nothing about this one.
    EXPECT_FALSE(flowIssue(AsyncValue<Json>::data(someFailed), Json::object()));
    EXPECT_EQ(shownValues(flowSummaryInUse(AsyncValue<Json>::loading())), QStringList(7, u"0"_s));
}
