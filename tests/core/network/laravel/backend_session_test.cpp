/*
 * Checks how the process-wide session changes under seed(), seedMe() and clear(). seed() writes
 * the user outright, while seedMe() stores the whole profile answer as payload, merges its user
 * into the present one and sets the BusinessTerms and LineHaul switches from the tenant. clear()
 * undoes all of it. The state outlives a test, so the fixture clears it on both sides and the
 * table test clears it again between its cases.
 */
#include "core/network/laravel/backend_session.h"

#include "core/localization/business_terms.h"
#include "core/localization/line_haul.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The session and both switches are process-wide: every test starts and ends with them cleared.
class BackendSessionTest : public ::testing::Test {
protected:
    void SetUp() override { session().clear(); }
    void TearDown() override { session().clear(); }
    static BackendSession& session() { return BackendSession::instance(); }
};

// None of the answers in the table carries these fields, so finding them on the user after
// seedMe() proves that the profile was kept from seed().
const Json profileRow = Json::parse(R"({"company_id":"c1","role":"admin"})");

}  // namespace

TEST_F(BackendSessionTest, SeedMeTakesThePayloadAlwaysAndTheUserOnlyWithAnId) {
    struct Expected {
        QString id;
        std::optional<QString> email;
        std::optional<Json> profile;
    };
    struct Case {
        const char* name;
        bool seededBefore;  // as user "7", "a@x.test", with the profile row
        const char* me;
        // None here means no user at all, whereas an empty email or profile inside Expected means
        // a user without that part.
        std::optional<Expected> user;
        bool seller;
        bool lineHaul;
    };
    const Case cases[] = {
        {"user without id keeps the previous user", true,
         R"({"user":{"email":"b@x.test","tenant":{"business_mode":"seller","linehaul_sacks":true}}})",
         Expected{"7", u"a@x.test"_s, profileRow}, true, true},
        {"same id keeps the profile and takes the new email", true, R"({"user":{"id":7,"email":"new@x.test"}})",
         Expected{"7", u"new@x.test"_s, profileRow}, false, false},
        {"another id does not inherit the profile", true, R"({"id":"8","email":"c@x.test"})",
         Expected{"8", u"c@x.test"_s, std::nullopt}, false, false},
        {"fields of the answer itself when user is no object", false,
         R"({"user":"x","id":"9","tenant":{"business_mode":"seller"}})", Expected{"9", std::nullopt, std::nullopt},
         true, false},
        {"null email is none", false, R"({"id":5,"email":null})", Expected{"5", std::nullopt, std::nullopt}, false,
         false},
        {"empty id leaves no user", false, R"({"id":"","email":"d@x.test"})", std::nullopt, false, false},
        {"null id keeps the previous user", true, R"({"id":null})",
         Expected{"7", u"a@x.test"_s, profileRow}, false, false},
        {"an answer of another shape", true, R"([1,2])", Expected{"7", u"a@x.test"_s, profileRow},
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session().clear();
        if (c.seededBefore) session().seed(u"7"_s, u"a@x.test"_s, profileRow);
        const auto me = Json::parse(c.me);
        session().seedMe(me);
        EXPECT_EQ(session().payload(), me);
        // Stops the test on a mismatch, because the lines below dereference the session's user
        // whenever the case expects one.
        ASSERT_EQ(session().user().has_value(), c.user.has_value());
        if (c.user) {
            EXPECT_EQ(session().user()->id, c.user->id);
            EXPECT_EQ(session().user()->email, c.user->email);
            EXPECT_EQ(session().user()->profile, c.user->profile);
        }
        EXPECT_EQ(BusinessTerms::isSeller(), c.seller);
        EXPECT_EQ(LineHaul::enabled(), c.lineHaul);
    }
}

TEST_F(BackendSessionTest, SeedReplacesTheUserAndLeavesPayloadAndSwitchesAlone) {
    session().seed(u"7"_s, u"a@x.test"_s, profileRow);
    const auto me = Json::parse(R"({"user":{"id":"7","tenant":{"business_mode":"seller","linehaul_sacks":true}}})");
    session().seedMe(me);
    // seed() merges nothing: even with the same id the old profile goes, where seedMe() would keep
    // it.
    session().seed(u"7"_s, std::nullopt, std::nullopt);
    ASSERT_TRUE(session().user().has_value());
    EXPECT_EQ(session().user()->id, u"7"_s);
    EXPECT_EQ(session().user()->email, std::nullopt);
    EXPECT_EQ(session().user()->profile, std::nullopt);
    EXPECT_EQ(session().payload(), me);
    EXPECT_TRUE(BusinessTerms::isSeller());
    EXPECT_TRUE(LineHaul::enabled());
}

TEST_F(BackendSessionTest, ClearForgetsEverythingAndSwitchesBothModesOff) {
    session().seedMe(Json::parse(R"({"id":"7","tenant":{"business_mode":"seller","linehaul_sacks":true}})"));
    // Both must be on first, or finding them off after clear() would prove nothing.
    ASSERT_TRUE(BusinessTerms::isSeller() && LineHaul::enabled());
    session().clear();
    EXPECT_EQ(session().user(), std::nullopt);
    EXPECT_EQ(session().payload(), std::nullopt);
    EXPECT_FALSE(BusinessTerms::isSeller());
    EXPECT_FALSE(LineHaul::enabled());
}
