/*
 * Checks when a company's public site is asked for and what the answers turn into. servedUnder()
 * builds a container whose host is overridden, isCompanySiteHostProvider is read from it directly,
 * and site() waits for the future of publicCompanySiteProvider. The fake backend inherited from
 * AuthTest supplies the answers and records the requests, so a case can be judged by its result
 * and by whether it reached the network.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "features/company_site/presentation/providers/company_site_providers.h"
#include "framework/state/provider_container.h"
#include "support/auth_fixture.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

class CompanySiteProvidersTest : public AuthTest {
protected:
    std::unique_ptr<ProviderContainer> container;

    ProviderContainer& servedUnder(std::optional<QString> host) {
        // A fresh container per call keeps values read under an earlier host out of the next case.
        container = std::make_unique<ProviderContainer>(
            std::vector<ProviderOverride>{companySiteHostProvider.overrideWithValue(std::move(host))});
        return *container;
    }
    std::optional<PublicCompanySite> site() { return waitForTask(container->read(publicCompanySiteProvider.future())); }
    void TearDown() override {
        // The container goes first, while what AuthTest set up still stands.
        container.reset();
        AuthTest::TearDown();
    }
};

}  // namespace

TEST_F(CompanySiteProvidersTest, OnlyATenantHostAsksForTheSite) {
    struct Case {
        const char* name;
        std::optional<QString> host;
        bool tenant;
    };
    const Case cases[] = {
        {"no host (the desktop)", std::nullopt, false},
        {"an empty host", u""_s, false},
        {"the platform's own host", u"tarvo.app"_s, false},
        {"loopback", u"127.0.0.1"_s, false},
        {"a tenant's host", u"fast.example.com"_s, true},
    };
    // With 404 as the answer even the tenant gets no site, so the request count is what tells the
    // cases apart.
    backend.on("GET", u"/api/v1/public/site"_s).reply(404, R"({"message":"none"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests pile up over the cases, so the count is taken as a difference.
        const qsizetype before = backend.requests().size();
        servedUnder(c.host);
        EXPECT_EQ(container->read(isCompanySiteHostProvider), c.tenant);
        EXPECT_EQ(site(), std::nullopt);
        EXPECT_EQ(backend.requests().size() - before, c.tenant ? 1 : 0);
    }
    // This holds because the tenant case comes last in the table.
    EXPECT_EQ(backend.requests().last().queryValue(u"host"_s), u"fast.example.com"_s);
}

TEST_F(CompanySiteProvidersTest, ASiteNoSiteOrAFailure) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        const char* siteName;  // nullptr: no site
        bool fails;
    };
    const Case cases[] = {
        {"a site", 200, R"({"data":{"brand":{"id":"c1","name":"Fast"},"zones":["Cairo"]}})", "Fast", false},
        {"no data object", 200, R"({"data":[]})", nullptr, false},
        {"a brand without an id", 200, R"({"data":{"brand":{"name":"Fast"}}})", nullptr, false},
        {"no site for the host", 404, R"({"message":"Not found"})", nullptr, false},
        {"a server failure", 500, R"({"message":"boom"})", nullptr, true},
    };
    FakeRoute& route = backend.on("GET", u"/api/v1/public/site"_s);
    for (const Case& c : cases) route.reply(c.status, c.body);  // one answer per case, in turn
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        servedUnder(u"fast.example.com"_s);
        if (c.fails) {
            // A 404 means no site, but a 500 has to surface as an exception.
            EXPECT_THROW(site(), BackendApiException);
            continue;
        }
        const std::optional<PublicCompanySite> got = site();
        ASSERT_EQ(got.has_value(), c.siteName != nullptr);
        if (got) EXPECT_EQ(got->brand.name, QString::fromUtf8(c.siteName));
    }
}
