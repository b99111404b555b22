/*
 * Checks how the branch runsheet list and its summary are requested and read. The list cases
 * compare the exact query and the page built from the answer, including a total worked out when
 * the backend sends none. The second test queues three answers for one path, so its calls must
 * stay in the order of those answers.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/type_error.h"
#include "features/branches/branch_request_log.h"
#include "features/branches/data/repositories/branch_runsheet_repository.h"
#include "support/json_assertions.h"

using namespace tarvo;

namespace {

using BranchRunsheetRequests = BranchRequestTable;

}  // namespace

// Without a total in the meta, it is the rows of the earlier pages plus those received: page 3
// with 7 rows gives 2 * 20 + 7 = 47. Page 2 whose data is no list gives 20 + 0 = 20. The "x" in
// the second case is skipped, and the 31 sent by the backend is kept.
TEST_F(BranchRunsheetRequests, ThePageSendsFilterPageAndSearchAndComputesAMissingTotal) {
    const struct {
        const char* name;
        BranchRunsheetFilter filter;
        qint64 page;
        QString search;
        QByteArray answer;
        QString sent;
        const char* result;
    } cases[] = {
        {"two statuses for the returns filter, page 3 without meta", BranchRunsheetFilter::returnsReceiving, 3,
         u"  12 "_s, R"({"data":[{"id":1},{"id":2},{"id":3},{"id":4},{"id":5},{"id":6},{"id":7}]})",
         u"GET /api/v1/runsheets?hub_id=3&page=3&per_page=20&search=12&status=returns_receiving,accounting_review"_s,
         R"({"ids":[1,2,3,4,5,6,7],"total":47,"page":3})"},
        {"no status for all, a blank search is not sent", BranchRunsheetFilter::all, 1, u"   "_s,
         R"({"data":[{"id":9},"x"],"meta":{"total":31}})", u"GET /api/v1/runsheets?hub_id=3&page=1&per_page=20"_s,
         R"({"ids":[9],"total":31,"page":1})"},
        {"one status for the others", BranchRunsheetFilter::closed, 2, QString(), R"({"data":{"id":1}})",
         u"GET /api/v1/runsheets?hub_id=3&page=2&per_page=20&status=closed"_s, R"({"ids":[],"total":20,"page":2})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList sent;
        const Json result = runOnOwnBackend<Json>(
            {{"GET", u"/api/v1/runsheets"_s, c.answer}},
            [&c]() -> QCoro::Task<Json> {
                // The filter decides the status parameter: two joined by a comma for returns, none
                // for all.
                const auto page =
                    co_await BranchRunsheetRepository().fetchBranchRunsheets(c.filter, 3, c.page, c.search);
                Json ids = Json::array();
                for (const BranchRunsheetItem& item : page.items) ids.push_back(item.id);
                co_return Json{{"ids", ids}, {"total", page.total}, {"page", page.page}};
            },
            sent);
        EXPECT_EQ(sent, QStringList{c.sent});
        EXPECT_THAT(result, JsonIs(c.result));
    }
}

TEST_F(BranchRunsheetRequests, TheSummaryIsOneRequestOfFiveHundredAndAStrictRowFailsThePage) {
    // Used one per call: the summary, then the page with a bad row, then the failing summary.
    backend.on("GET", u"/api/v1/runsheets"_s)
        .reply(200, R"({"data":[{"status":"active"},{"status":"closed"}],"meta":{"total":600}})")
        .reply(200, R"({"data":[{"id":1},{"id":2,"courier":"Ali"}]})")
        .reply(500, R"({"message":"down"})");
    // The total of 600 comes from the meta, while active and closed are counted from the rows
    // received, here one each. With more than 500 runsheets the status counts can thus cover fewer
    // than the total.
    EXPECT_EQ(waitForTask(BranchRunsheetRepository().fetchBranchRunsheetSummary(3)),
              (BranchRunsheetSummary{.total = 600, .active = 1, .closed = 1}));
    EXPECT_EQ(sentRequests(backend), QStringList{u"GET /api/v1/runsheets?hub_id=3&per_page=500"_s});
    // A courier given as text instead of an object fails the page, although the first row is fine.
    EXPECT_THROW(waitForTask(BranchRunsheetRepository().fetchBranchRunsheets(BranchRunsheetFilter::all, 3, 1, {})),
                 TypeError);
    EXPECT_THROW(waitForTask(BranchRunsheetRepository().fetchBranchRunsheetSummary(3)), BackendApiException);
}
