/*
 * Tests the listing and creation of hubs through a fake backend, from the text sent to the Hub
 * that is read back. The listing is one request whose order is kept, and the creation accepts an
 * answer with or without a "data" envelope. Hub values are compared whole, so a field left out of
 * an expected Hub must hold its default.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/type_error.h"
#include "features/branches/data/models/hub.h"
#include "features/branches/data/repositories/hub_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

using namespace tarvo;

namespace {

using HubRepositoryTest = ShipmentBackendTest;

}  // namespace

TEST_F(HubRepositoryTest, TheFirstHundredHubsInTheBackendsOrderInactiveOnesIncluded) {
    backend.on("GET", u"/api/v1/hubs"_s)
        .reply(200, R"({"data":[{"id":9,"name":"Zamalek","city":"Cairo","code":"ZM","is_active":false},
                                {"id":2,"name":"Giza","city":"Giza"}]})");
    // The second row has neither code nor is_active, so its Hub must equal one built with the
    // defaults for both. The inactive first row is kept, and the list is not sorted by name or id.
    const QList<Hub> hubs = waitForTask(HubRepository().getAllHubs());

    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_EQ(backend.requests().first().rawQueryString, "per_page=100");
    ASSERT_EQ(hubs.size(), 2);
    EXPECT_EQ(hubs[0], (Hub{.id = 9, .name = u"Zamalek"_s, .code = u"ZM"_s, .city = u"Cairo"_s, .isActive = false}));
    EXPECT_EQ(hubs[1], (Hub{.id = 2, .name = u"Giza"_s, .city = u"Giza"_s}));
}

TEST_F(HubRepositoryTest, OneHubThatDoesNotReadFailsTheList) {
    // The second id is the text "2". The good first row is not returned on its own: the caller
    // gets an error rather than a shortened list.
    backend.on("GET", u"/api/v1/hubs"_s).reply(200, R"({"data":[{"id":1,"name":"A","city":"B"},{"id":"2","name":"C","city":"D"}]})");
    EXPECT_THROW(waitForTask(HubRepository().getAllHubs()), TypeError);
}

// The name is sent as typed, leading space included, while code and address are trimmed and left
// out when blank.
TEST_F(HubRepositoryTest, ACreatedHubSendsItsTextsAndReadsTheAnswer) {
    const struct {
        const char* name;
        QString code;
        QString address;
        const char* body;
    } cases[] = {
        {"blank code and address are left out", u"   "_s, u" "_s, R"({"name":" Nasr City","city":"Cairo"})"},
        {"code and address trimmed", u" NC "_s, u" Abbas St "_s,
         R"({"name":" Nasr City","city":"Cairo","code":"NC","address":"Abbas St"})"},
    };
    // The answers are used in this order: enveloped for the first case, bare for the second, and
    // without an id for the last call, which must fail.
    backend.on("POST", u"/api/v1/hubs"_s)
        .reply(201, R"({"data":{"id":7,"name":"Nasr City","city":"Cairo"}})")
        .reply(201, R"({"id":7,"name":"Nasr City","city":"Cairo"})")
        .reply(201, R"({"data":{"name":"Nasr City","city":"Cairo"}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Hub created = waitForTask(HubRepository().createHub(u" Nasr City"_s, u"Cairo"_s, c.code, c.address));
        // The result comes from the answer, not from the input: the second case sends the code NC,
        // yet the created Hub has none because the answer has none.
        EXPECT_EQ(created, (Hub{.id = 7, .name = u"Nasr City"_s, .city = u"Cairo"_s}));
        EXPECT_THAT(backend.requests().last().body, JsonIs(c.body));
    }
    EXPECT_THROW(waitForTask(HubRepository().createHub(u"Nasr City"_s, u"Cairo"_s)), TypeError);
}
