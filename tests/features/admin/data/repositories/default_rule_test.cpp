/*
 * Covers the choice of a merchant's default pricing rule and the two reads made for a merchant's
 * account. pickDefaultRule is first tested alone on literal lists, then through loadDefaultRule,
 * which applies it to the rules the backend returns. The active sales assignment is read
 * separately and comes back as a single row.
 */
#include "features/admin/data/repositories/user_accounts_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <gmock/gmock.h>

using namespace tarvo;

TEST(DefaultRule, TheFirstActiveRuleWithoutAZoneElseTheFirstActiveOfAnyZone) {
    struct Case {
        const char* name;
        const char* rules;
        const char* picked;  // "null": none
    };
    // A missing is_active counts as active, and a null zone_id counts as no zone. List order
    // decides only among equals: rule 2 without a zone beats the earlier rule 1 with zone 4. A
    // zone rule is picked only if no active rule without a zone exists, and an inactive rule is
    // not used even as a last resort.
    const Case cases[] = {
        {"a zone rule before the default", R"([{"id":1,"zone_id":4},{"id":2},{"id":3,"zone_id":null}])", R"({"id":2})"},
        {"a null zone counts as none", R"([{"id":1,"zone_id":4},{"id":3,"zone_id":null}])",
         R"({"id":3,"zone_id":null})"},
        {"an inactive default is skipped", R"([{"id":1,"is_active":false},{"id":2,"zone_id":5}])",
         R"({"id":2,"zone_id":5})"},
        {"two defaults: the first", R"([{"id":1,"is_active":true},{"id":2}])", R"({"id":1,"is_active":true})"},
        {"only inactive rules", R"([{"id":1,"is_active":false}])", "null"},
        {"no rules", "[]", "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Json> rules;
        for (const Json& rule : Json::parse(c.rules)) rules << rule;
        const std::optional<Json> picked = pickDefaultRule(rules);
        // No pick is turned into JSON null so that the same matcher serves both outcomes.
        EXPECT_THAT(picked ? *picked : Json(nullptr), JsonIs(c.picked));
    }
}

TEST_F(ShipmentBackendTest, TheMerchantsRulesAndActiveAssignmentAreReadByMerchant) {
    backend.on("GET", u"/api/v1/pricing/rules"_s).reply(200, R"({"data":[{"id":9,"zone_id":2}],"last_page":1})");
    backend.on("GET", u"/api/v1/sales-assignments"_s).reply(200, R"({"data":[{"id":"s1"},{"id":"s2"}]})");
    const UserAccountsRepository repository;
    // The only rule has a zone, so the fallback of pickDefaultRule is what returns it here.
    EXPECT_THAT(waitForTask(repository.loadDefaultRule(u"m 1"_s)).value_or(Json(nullptr)),
                JsonIs(R"({"id":9,"zone_id":2})"));
    EXPECT_THAT(waitForTask(repository.loadActiveAssignment(u"m1"_s)).value_or(Json(nullptr)),
                JsonIs(R"({"id":"s1"})"));
    // One request for each load: last_page is 1, so the rules are not asked for again.
    ASSERT_EQ(backend.requests().size(), 2);
    EXPECT_EQ(backend.requests()[0].query.value(0), (std::pair<QString, QString>{u"merchant_id"_s, u"m 1"_s}));
    EXPECT_EQ(backend.requests()[1].rawQueryString, "merchant_id=m1&is_active=true");
}
