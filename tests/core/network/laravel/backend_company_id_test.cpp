/*
 * Checks which company id BackendCompanyId::current() derives from the session's user payload. The
 * payload is seeded into the BackendSession singleton first, because current() takes no arguments
 * and reads that shared state.
 */
#include "core/network/laravel/backend_company_id.h"

#include "core/network/laravel/backend_session.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(BackendCompanyId, IsTheTenantsTextCompanyElseTheProfilesElseNone) {
    // Only text counts as an id: a tenant company of 7 is skipped and the profile's "p1" is used.
    const struct {
        const char* name;
        const char* payload;
        std::optional<QString> company;
    } cases[] = {
        {"the tenant's", R"({"id":"u1","tenant":{"company_id":"t1"},"profile":{"company_id":"p1"}})", u"t1"_s},
        {"the profile's without a tenant", R"({"id":"u1","profile":{"company_id":"p1"}})", u"p1"_s},
        {"the profile's when the tenant's is no text", R"({"id":"u1","tenant":{"company_id":7},"profile":{"company_id":"p1"}})",
         u"p1"_s},
        {"a tenant that is no object", R"({"id":"u1","tenant":"t1","profile":{"company_id":"p1"}})", u"p1"_s},
        {"neither is text", R"({"id":"u1","tenant":{"company_id":null},"profile":{"company_id":3}})", std::nullopt},
        {"a top-level company only", R"({"id":"u1","company_id":"c1"})", std::nullopt},
        {"no object at all", R"([1,2])", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each seed replaces the one before, so an expected nullopt also shows that no earlier
        // company lingers.
        BackendSession::instance().seedMe(Json::parse(c.payload));
        EXPECT_EQ(BackendCompanyId::current(), c.company);
    }
    // Tests the state without a session and leaves the singleton empty for later tests.
    BackendSession::instance().clear();
    EXPECT_FALSE(BackendCompanyId::current()) << "without a session";
}
