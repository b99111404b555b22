/*
 * Exercises the two process-wide tenant switches, the seller mode of BusinessTerms and LineHaul,
 * along both ways they can change. The first test starts from a known state, hands a parsed
 * profile answer to both updateFromMe functions and checks the state that results. The second
 * calls the setters directly and records which calls send a change signal.
 */
#include "core/localization/business_terms.h"
#include "core/localization/line_haul.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Both switches are process-wide: every test starts and ends with them off.
class TenantSwitchesTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        BusinessTerms::setSeller(false);
        LineHaul::set(false);
    }
};

}  // namespace

TEST_F(TenantSwitchesTest, AProfileAnswerSetsEachSwitchOnlyFromAValueOfTheRightKind) {
    struct Case {
        const char* name;
        bool sellerBefore;
        bool lineHaulBefore;
        const char* me;
        bool sellerAfter;
        bool lineHaulAfter;
    };
    // The starting values are picked so that a wrong result shows: a row expecting no change from
    // a null answer starts with both switches on, as a reset would go unnoticed from off. The two
    // keys treat a wrong type differently: 1 as business_mode is present but not "seller" and
    // turns the mode off, while 0 or "true" as linehaul_sacks is ignored.
    const Case cases[] = {
        {"seller and sacks on the top-level tenant", false, false,
         R"({"tenant":{"business_mode":"seller","linehaul_sacks":true}})", true, true},
        {"under an object user", false, false,
         R"({"user":{"tenant":{"business_mode":"seller","linehaul_sacks":true}}})", true, true},
        {"another mode and false switch both off", true, true,
         R"({"user":{"tenant":{"business_mode":"courier","linehaul_sacks":false}}})", false, false},
        {"seller is matched exactly", true, false, R"({"tenant":{"business_mode":"Seller"}})", false, false},
        {"seller with spaces is not seller", true, false, R"({"tenant":{"business_mode":" seller"}})", false, false},
        {"a present non-text mode is not seller", true, false, R"({"tenant":{"business_mode":1}})", false, false},
        {"missing keys change nothing", true, true, R"({"tenant":{}})", true, true},
        {"null mode changes nothing", true, false, R"({"tenant":{"business_mode":null}})", true, false},
        {"sacks as text change nothing", false, false, R"({"tenant":{"linehaul_sacks":"true"}})", false, false},
        {"sacks as a number change nothing", false, true, R"({"tenant":{"linehaul_sacks":0}})", false, true},
        // An object user is where the tenant is read, even when it has none and the top level does.
        {"object user without tenant hides the top-level one", false, false,
         R"({"user":{"id":1},"tenant":{"business_mode":"seller","linehaul_sacks":true}})", false, false},
        {"non-object user falls back to the top level", false, false,
         R"({"user":"7","tenant":{"business_mode":"seller","linehaul_sacks":true}})", true, true},
        {"tenant that is not an object", true, true, R"({"tenant":"seller"})", true, true},
        {"answer that is not an object", true, true, R"(["seller"])", true, true},
        {"null answer", true, true, "null", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BusinessTerms::setSeller(c.sellerBefore);
        LineHaul::set(c.lineHaulBefore);
        // Every text is valid JSON, even the bare array and null, so parsing succeeds and
        // updateFromMe has to judge the shape.
        const auto me = Json::parse(c.me);
        BusinessTerms::updateFromMe(me);
        LineHaul::updateFromMe(me);
        EXPECT_EQ(BusinessTerms::isSeller(), c.sellerAfter);
        EXPECT_EQ(LineHaul::enabled(), c.lineHaulAfter);
    }
}

TEST_F(TenantSwitchesTest, EachSwitchNotifiesOnceForEveryRealChange) {
    struct Case {
        const char* name;
        std::function<void(bool)> set;
        std::function<QMetaObject::Connection(std::function<void(bool)>)> listen;
    };
    const Case cases[] = {
        {"seller wording", &BusinessTerms::setSeller,
         [](auto onChange) {
             // No context object is passed, so the connection is not tied to a receiver's lifetime
             // and has to be ended through the returned handle.
             return QObject::connect(&BusinessTerms::instance(), &BusinessTerms::sellerModeChanged, onChange);
         }},
        {"line haul", &LineHaul::set,
         [](auto onChange) { return QObject::connect(&LineHaul::instance(), &LineHaul::enabledChanged, onChange); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> heard;
        const auto connection = c.listen([&heard](bool value) { heard.push_back(value); });
        // Starting from off, the second true and the second false change nothing, so five calls
        // give three signals.
        for (bool value : {true, true, false, false, true}) c.set(value);
        // The listener holds a reference to heard, which ends with this round of the loop. The
        // switch is left on, so the reset in TearDown would signal once more and write into a
        // vector that is gone.
        QObject::disconnect(connection);
        EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    }
}
