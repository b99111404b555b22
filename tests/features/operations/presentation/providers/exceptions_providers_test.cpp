/*
 * Checks the exceptions summary provider over a fake backend: the request it sends, how it decodes
 * the answer, and how long a failed read is kept. Each test reads the provider's future through a
 * container, then looks at the requests the backend recorded.
 */
#include "features/operations/presentation/providers/exceptions_providers.h"

#include "core/network/laravel/backend_api_exception.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"

using namespace tarvo;

namespace {

using ExceptionsSummaryProviderTest = ShipmentBackendTest;

}  // namespace

TEST_F(ExceptionsSummaryProviderTest, TheSummaryIsAskedForWithoutRowsAndReadFromTheAnswersObject) {
    const struct {
        const char* name;
        QByteArray answer;
        // What the answer decodes to: 2.9 is cut to 2, counts left out keep their defaults, and a
        // list in place of an object gives the default summary, not an error.
        ExceptionsSummary summary;
    } cases[] = {
        {"counts under data", R"({"data":{"total":5,"exceeded":2.9}})", {.total = 5, .exceeded = 2}},
        {"counts at the top", R"({"total":3,"warning":1,"normal":2,"limit":20})",
         {.total = 3, .warning = 1, .normal = 2, .limit = 20}},
        {"an answer that is a list", R"([{"total":5}])", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        // A new backend and container for this case keep the request count at one and no earlier
        // summary in the cache.
        useBackend(caseBackend, caseClient);
        caseBackend.on("GET", u"/api/v1/exceptions/summary"_s).reply(200, c.answer);
        ProviderContainer container;
        EXPECT_EQ(waitForTask(container.read(exceptionsSummaryProvider.future())), c.summary);
        ASSERT_EQ(caseBackend.requests().size(), 1);
        // No rows are read, so the wrapper's own limit stands.
        EXPECT_EQ(caseBackend.requests().first().rawQueryString, "limit=10&include_rows=0");
    }
}

TEST_F(ExceptionsSummaryProviderTest, AFailureStaysUntilTheDashboardReadsAgain) {
    backend.on("GET", u"/api/v1/exceptions/summary"_s)
        .reply(503, R"({"message":"down"})")
        .reply(200, R"({"data":{"total":1}})");
    ProviderContainer container;
    EXPECT_THROW(waitForTask(container.read(exceptionsSummaryProvider.future())), BackendApiException);
    // Throws from the kept failure: the queued 200 stays unused until the provider is invalidated.
    EXPECT_THROW(waitForTask(container.read(exceptionsSummaryProvider.future())), BackendApiException);
    EXPECT_EQ(backend.requests().size(), 1);
    container.invalidate(exceptionsSummaryProvider);
    EXPECT_EQ(waitForTask(container.read(exceptionsSummaryProvider.future())).total, 1);
}
