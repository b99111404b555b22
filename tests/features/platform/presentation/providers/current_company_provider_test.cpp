/*
 * Checks which company the current company and selectable companies providers give for a profile
 * and a brand set by the test. The providers run in a fresh container with the profile and brand
 * overridden, while their reads go through a real client to a fake backend. Table cases compare
 * the result and, for the current company, how many requests it took. The client override in
 * LaravelScope is shared state, so it is set before a test and cleared after it.
 */
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "core/providers/brand_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "features/platform/presentation/providers/shipping_companies_provider.h"
#include "core/utils/type_error.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/provider_container.h"
#include "support/fake_backend.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// An admin profile that differs between cases just in its company id; nullopt stands for a profile
// without one.
UserProfile memberOf(std::optional<QString> companyId) {
    UserProfile profile;
    profile.id = u"u-1"_s;
    profile.role = UserRole::admin;
    profile.companyId = std::move(companyId);
    return profile;
}

// The name "Brand Co" differs from the backend's "Swift Couriers", so a result's name tells which
// source it came from.
BrandConfig brandWithId(const QString& id) {
    BrandConfig brand;
    brand.id = id;
    brand.name = u"Brand Co"_s;
    brand.code = u"BRD"_s;
    return brand;
}

// The company read against a fake backend, for a profile and a loaded brand the test chooses.
class CurrentCompanyProviderTest : public ::testing::Test {
protected:
    void SetUp() override { LaravelScope::overrideForTests(client, tokens); }
    // Drops the override, so that a later test does not reach a client whose fake backend has been
    // destroyed.
    void TearDown() override { LaravelScope::overrideForTests(nullptr, nullptr); }

    // Runs the provider once in its own container, so nothing cached by one call can answer the
    // next. The container stays alive until waitForTask has the result.
    std::optional<ShippingCompany> companyFor(std::optional<UserProfile> profile, std::optional<BrandConfig> brand) {
        // Both brand providers get the same value; overriding one alone would let the other supply
        // a different brand.
        ProviderContainer container({userProfileProvider.overrideWithValue(profile),
                                     brandConfigProvider.overrideWithValue(brand),
                                     activeBrandProvider.overrideWithValue(brand)});
        return waitForTask(container.read(currentShippingCompanyProvider.future()));
    }

    // Declaration order matters: the client is built from the backend's address and the token
    // store, so both must come first. They are also destroyed after it.
    FakeBackend backend;
    std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>(u"tok"_s);
    std::shared_ptr<LaravelTarvoBackend> client = std::make_shared<LaravelTarvoBackend>(backend.baseUrl(), tokens);
};

TEST_F(CurrentCompanyProviderTest, TheBrandDescribesTheCompanyUnlessItIsAnotherOne) {
    backend.on("GET", "/api/v1/platform/companies/c-1/detail")
        .reply(200, R"({"data":{"id":"c-1","name":"Swift Couriers","code":"SWF"}})");
    // A company id of one space counts as empty. A brand is used without a request when its id
    // matches or is blank; for c-1 against a brand c-2, or with no brand, one request fetches
    // "Swift Couriers".
    const struct Case {
        const char* name;
        std::optional<UserProfile> profile;
        std::optional<BrandConfig> brand;
        std::optional<QString> companyName;
        int requests;
    } cases[] = {
        {"signed out", std::nullopt, brandWithId(u"c-1"_s), std::nullopt, 0},
        {"no company id", memberOf(std::nullopt), brandWithId(u"c-1"_s), std::nullopt, 0},
        {"empty company id", memberOf(u" "_s), brandWithId(u"c-1"_s), std::nullopt, 0},
        {"the brand of the company", memberOf(u"c-1"_s), brandWithId(u"c-1"_s), u"Brand Co"_s, 0},
        {"a brand without an id", memberOf(u"c-1"_s), brandWithId(u""_s), u"Brand Co"_s, 0},
        {"another company's brand", memberOf(u"c-1"_s), brandWithId(u"c-2"_s), u"Swift Couriers"_s, 1},
        {"no brand", memberOf(u"c-1"_s), std::nullopt, u"Swift Couriers"_s, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The backend keeps its record across the loop, so a case is judged by the growth of the
        // count. After the sixth case the total is 1, and the seventh must raise it to 2.
        const qsizetype before = backend.requests().size();
        const std::optional<ShippingCompany> company = companyFor(c.profile, c.brand);
        // Maps the company to its name but keeps nullopt, so no company at all differs from a
        // company with an empty name.
        EXPECT_EQ(company ? std::optional(company->name) : std::nullopt, c.companyName);
        EXPECT_EQ(backend.requests().size() - before, c.requests);
    }
}

TEST_F(CurrentCompanyProviderTest, AReadThatGivesNothingFallsBackToTheBrandWithItsOwnId) {
    backend.on("GET", "/api/v1/platform/companies/c-1/detail").reply(404, R"({"message":"not found"})");
    // The read of c-1 gives 404, so the brand describes the company even though it belongs to c-2.
    // The id stays c-2 and is not replaced by the profile's c-1.
    const std::optional<ShippingCompany> fallback = companyFor(memberOf(u"c-1"_s), brandWithId(u"c-2"_s));
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->name, u"Brand Co"_s);
    EXPECT_EQ(fallback->id, u"c-2"_s);
    // With the same 404 and no brand there is nothing to fall back to, and the result is empty
    // rather than an error.
    EXPECT_EQ(companyFor(memberOf(u"c-1"_s), std::nullopt), std::nullopt);
}

TEST_F(CurrentCompanyProviderTest, ABrandWithoutAnIdTakesTheProfilesCompanyId) {
    // Nothing is registered on the backend, as a brand with a blank id is used without a read. The
    // company is active and has no creation time, since the test's brand sets neither.
    const std::optional<ShippingCompany> company = companyFor(memberOf(u"c-1"_s), brandWithId(u""_s));
    ASSERT_TRUE(company);
    EXPECT_EQ(company->id, u"c-1"_s);
    EXPECT_TRUE(company->isActive);
    EXPECT_EQ(company->createdAt, std::nullopt);
}

TEST_F(CurrentCompanyProviderTest, AnUnreadableCompanyRecordIsTheProvidersError) {
    // The name is a number. A record that arrives but cannot be read must surface as an error,
    // unlike the 404, which counts as no company.
    backend.on("GET", "/api/v1/platform/companies/c-1/detail").reply(200, R"({"data":{"id":"c-1","name":7}})");
    EXPECT_THROW(companyFor(memberOf(u"c-1"_s), std::nullopt), TypeError);
}

TEST_F(CurrentCompanyProviderTest, TheSelectableCompaniesAreEveryTenantForTheOwnerElseTheOwnCompany) {
    backend.on("GET", "/api/v1/platform/companies/directory")
        .reply(200, R"({"data":[{"id":"a","name":"A"},{"id":"b","name":"B"}]})");
    // The 404 leaves the member without a brand with no current company, which is what makes the
    // last case's list empty.
    backend.on("GET", "/api/v1/platform/companies/c-1/detail").reply(404, R"({"message":"not found"})");
    // The owner has no company id, so the two ids expected for this case can come from the
    // directory alone.
    UserProfile owner = memberOf(std::nullopt);
    owner.role = UserRole::platformOwner;
    const struct Case {
        const char* name;
        std::optional<UserProfile> profile;
        std::optional<BrandConfig> brand;
        QStringList ids;
    } cases[] = {
        {"signed out", std::nullopt, brandWithId(u"c-1"_s), {}},
        {"the platform owner", owner, std::nullopt, {u"a"_s, u"b"_s}},
        {"a member of a company", memberOf(u"c-1"_s), brandWithId(u"c-1"_s), {u"c-1"_s}},
        {"a member without a current company", memberOf(u"c-1"_s), std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProviderContainer container({userProfileProvider.overrideWithValue(c.profile),
                                     brandConfigProvider.overrideWithValue(c.brand),
                                     activeBrandProvider.overrideWithValue(c.brand)});
        QStringList ids;
        for (const ShippingCompany& company : waitForTask(container.read(shippingCompaniesProvider.future())))
            ids << company.id;
        // QStringList equality also compares order, so the tenants must keep the directory's
        // order, a before b.
        EXPECT_EQ(ids, c.ids);
    }
}

}  // namespace
