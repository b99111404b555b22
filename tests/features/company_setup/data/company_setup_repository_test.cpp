/*
 * Exercises the company setup repository against a fake backend, checking both the state parsed
 * from replies and the exact requests sent. Replies are registered first, each task is run to
 * completion, and then the recorded requests are compared as JSON.
 */
#include "features/company_setup/data/repositories/company_setup_repository.h"

#include "features/company_setup/data/models/company_setup_state.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

using namespace tarvo;

namespace {

using CompanySetupRepositoryTest = ShipmentBackendTest;

TEST_F(CompanySetupRepositoryTest, FetchAndSaveReadTheReplysData) {
    backend.on("GET", u"/api/v1/company/preferences"_s)
        .reply(200, R"({"data":{"company":{"name":"Nile","code":"NILE"},"can_edit":true}})");
    backend.on("PUT", u"/api/v1/company/preferences"_s).reply(200, R"({"data":{"setup_completed_at":"2024-05-01"}})");
    const CompanySetupRepository repository;
    const CompanySetupState fetched = waitForTask(repository.fetch());
    EXPECT_EQ(fetched.companyCode, u"NILE"_s);
    EXPECT_TRUE(fetched.canEdit);
    // The explicit null must reach the server as null; the body comparison below would fail if the
    // key were dropped.
    const CompanySetupState saved =
        waitForTask(repository.save(Json::parse(R"({"default_courier_commission":null,"complete_setup":true})")));
    EXPECT_TRUE(saved.setupCompletedAt);
    // Fatal, because the lines below index the second request.
    ASSERT_EQ(backend.requests().size(), 2);
    EXPECT_EQ(backend.requests()[1].method, "PUT");
    EXPECT_THAT(backend.requests()[1].body, JsonIs(R"({"default_courier_commission":null,"complete_setup":true})"));
}

TEST_F(CompanySetupRepositoryTest, AReplyWithoutDataReadsAsTheEmptyState) {
    // Here data is an array and not an object, so parsing falls back to defaults: no editing and 3
    // delivery attempts.
    backend.on("GET", u"/api/v1/company/preferences"_s).reply(200, R"({"data":[1,2]})");
    const CompanySetupState state = waitForTask(CompanySetupRepository().fetch());
    EXPECT_FALSE(state.canEdit);
    EXPECT_EQ(state.maxDeliveryAttempts(), 3);
}

TEST_F(CompanySetupRepositoryTest, ZonesGoInOneBulkRequestAndNoneForNoRows) {
    // The reply carries no data key, and the save must still complete.
    backend.on("POST", u"/api/v1/zones/bulk"_s).reply(200, R"({"unexpected":true})");
    const CompanySetupRepository repository;
    waitForTask(repository.saveZones({}));
    EXPECT_TRUE(backend.requests().isEmpty());
    // Both rows travel in one body unchanged; the second keeps only its id.
    waitForTask(repository.saveZones({Json{{"name", "القاهرة"}, {"base_cost", 55.0}}, Json{{"id", 4}}}));
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_THAT(backend.requests()[0].body, JsonIs(R"({"zones":[{"name":"القاهرة","base_cost":55.0},{"id":4}]})"));
}

}  // namespace
