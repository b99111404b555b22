/*
 * Checks how CustomerServiceApi pages its two queues. Built with overRest() it runs against a fake
 * backend, which pins paths and queries; built from two fetchers it shows what they are asked for
 * and that their exceptions reach the caller. The first fetcher serves exceptionsPage and the
 * second returnsPage, and both have the same signature, so swapping them would still compile.
 */
#include "features/operations/data/repositories/customer_service_api.h"

#include "core/network/laravel/backend_api_exception.h"
#include "features/operations/data/models/service/cs_queue_pages.h"
#include "features/shipment/shipment_backend_fixture.h"

using namespace tarvo;

namespace {

using CustomerServiceApiTest = ShipmentBackendTest;

}  // namespace

TEST_F(CustomerServiceApiTest, EachQueueAsksForItsOwnPageOverRest) {
    const struct {
        const char* name;
        // Only the total is returned, which lets pages of different queues share one table.
        std::function<QCoro::Task<qint64>(const CustomerServiceApi&)> call;
        QByteArray path;
        QByteArray query;
    } cases[] = {
        {"the third page of cases",
         [](const CustomerServiceApi& api) -> QCoro::Task<qint64> { co_return (co_await api.exceptionsPage(30)).total; },
         "/api/v1/exceptions", "limit=15&offset=30"},
        {"returns of any stage",
         [](const CustomerServiceApi& api) -> QCoro::Task<qint64> {
             // Without a stage the status key is left out of the query.
             co_return (co_await api.returnsPage(std::nullopt)).total;
         },
         "/api/v1/returns", "limit=20&offset=0"},
        {"returns of one stage",
         [](const CustomerServiceApi& api) -> QCoro::Task<qint64> {
             co_return (co_await api.returnsPage(u"ready_to_return"_s)).total;
         },
         "/api/v1/returns", "limit=20&offset=0&status=ready_to_return"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        // Any GET is answered, so a wrong path shows up in the path check below. A total of 4
        // beside no rows proves that it is read, not counted.
        caseBackend.onPrefix("GET", u"/"_s).reply(200, R"({"data":{"rows":[],"total":4}})");
        EXPECT_EQ(waitForTask(c.call(CustomerServiceApi::overRest())), 4);
        ASSERT_EQ(caseBackend.requests().size(), 1);
        EXPECT_EQ(caseBackend.requests().first().rawPath, c.path);
        EXPECT_EQ(caseBackend.requests().first().rawQueryString, c.query);
    }
}

TEST_F(CustomerServiceApiTest, TheFetchersAreFixedWhenItIsMadeAndTheirFailuresPassThrough) {
    QList<std::tuple<int, int, std::optional<QString>>> asked;
    const CustomerServiceApi api(
        [&asked](int limit, int offset, std::optional<QString> severity) -> QCoro::Task<Json> {
            asked.append({limit, offset, severity});
            co_return Json::parse(R"({"rows":[{"alert_id":"s1"}],"total":1})");
        },
        [](int, int, std::optional<QString>) -> QCoro::Task<Json> {
            throw BackendApiException::offline();
            // Never reached, but it makes the lambda a coroutine, so the exception is kept in the
            // task and raised when awaited.
            co_return Json();
        });
    EXPECT_EQ(waitForTask(api.exceptionsPage(15)).rows.size(), 1);
    // The outer parentheses keep the commas from splitting the macro's arguments.
    EXPECT_EQ(asked, (QList<std::tuple<int, int, std::optional<QString>>>{{15, 15, std::nullopt}}));
    EXPECT_THROW(waitForTask(api.returnsPage(std::nullopt)), BackendApiException);
}
