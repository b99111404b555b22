/*
 * Checks how the sales providers turn backend answers into rows. Entries that are not objects are
 * dropped, an answer without a usable list gives no rows, and a failed request comes out as an
 * error of the provider's future. The assignment providers are held to answering empty without
 * sending a request.
 */
#include "features/admin/presentation/providers/sales_commission_provider.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/admin/admin_json_rows.h"
#include "support/json_assertions.h"

#include <gmock/gmock.h>

using namespace tarvo;

TEST_F(ShipmentBackendTest, TheSalesListsReadTheirRowsFromData) {
    struct Case {
        const char* name;
        const FutureProvider<QList<Json>>* provider;
        const char* path;
        const char* answer;
        const char* rows;
    };
    // The entries may sit in a list under "data" or one "data" deeper: e1 and e2 are found, while
    // e3, a further level down, is not.
    const Case cases[] = {
        {"agents, only the objects", &salesAgentsProvider, "/api/v1/sales-agents",
         R"({"data":[{"id":"a1"},3,"x",{"id":"a2","is_active":false}]})",
         R"([{"id":"a1"},{"id":"a2","is_active":false}])"},
        {"no agents", &salesAgentsProvider, "/api/v1/sales-agents", R"({"data":[]})", "[]"},
        {"agents as a bare list", &salesAgentsProvider, "/api/v1/sales-agents", R"([{"id":"a3"}])", R"([{"id":"a3"}])"},
        {"agents without a data list", &salesAgentsProvider, "/api/v1/sales-agents", R"({"agents":[{"id":"a4"}]})",
         "[]"},
        {"entries under data", &salesCommissionEntriesProvider, "/api/v1/sales-commissions",
         R"({"data":[{"id":"e1"},null]})", R"([{"id":"e1"}])"},
        {"entries under data then data", &salesCommissionEntriesProvider, "/api/v1/sales-commissions",
         R"({"data":{"data":[{"id":"e2"}],"total":1}})", R"([{"id":"e2"}])"},
        {"entries three levels down are none", &salesCommissionEntriesProvider, "/api/v1/sales-commissions",
         R"({"data":{"data":{"data":[{"id":"e3"}]}}})", "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A backend and a container of its own keep a case from seeing the kept rows or the
        // requests of the one before. The container is declared last and so is destroyed first,
        // before the client and backend it reads through.
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        // Any path gets the answer, so a wrong one shows up in the rawPath check below.
        caseBackend.onPrefix("*", u"/"_s).reply(200, c.answer);
        ProviderContainer container;
        EXPECT_THAT(adminRowsJson(waitForTask(container.read(c.provider->future()))), JsonIs(c.rows));
        ASSERT_EQ(caseBackend.requests().size(), 1);
        EXPECT_EQ(caseBackend.requests()[0].rawPath, c.path);
        // The providers are told apart by address, and the entries alone ask with a limit.
        const bool entries = c.provider == &salesCommissionEntriesProvider;
        EXPECT_EQ(caseBackend.requests()[0].rawQueryString, entries ? "limit=500" : "");
    }
}

TEST_F(ShipmentBackendTest, TheAssignmentProvidersSendNothingAndHoldNothing) {
    ProviderContainer container;
    EXPECT_TRUE(waitForTask(container.read(salesAssignmentsProvider.future())).isEmpty());
    EXPECT_FALSE(waitForTask(container.read(activeMerchantSalesAssignmentProvider(u"m1"_s).future())));
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(ShipmentBackendTest, AFailedAgentsReadIsTheProvidersError) {
    backend.on("GET", u"/api/v1/sales-agents"_s).reply(500, R"({"message":"down"})");
    ProviderContainer container;
    EXPECT_ANY_THROW(waitForTask(container.read(salesAgentsProvider.future())));
}
