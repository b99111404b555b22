/*
 * Feeds small JSON texts to the set-up state's reader and checks the fields and the two computed
 * getters that come out. The cases go from replies that carry nothing, through a full one, to
 * values of the wrong type. Together they pin down that odd input falls back to defaults one field
 * at a time, while readable text and numbers are converted.
 */
#include "features/company_setup/data/models/company_setup_state.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

CompanySetupState setupStateOf(const char* data) { return CompanySetupState::fromJson(Json::parse(data)); }

TEST(CompanySetupState, AnythingButAnObjectReadsAsTheEmptyState) {
    // An object without keys gives the same state as a value that is no object at all.
    for (const char* data : {"null", "[]", "\"x\"", "{}"}) {
        SCOPED_TRACE(data);
        const CompanySetupState state = setupStateOf(data);
        EXPECT_TRUE(state.companyName.isEmpty());
        EXPECT_TRUE(state.companyCode.isEmpty());
        EXPECT_TRUE(state.settings.is_object() && state.settings.empty());
        EXPECT_FALSE(state.setupCompletedAt);
        EXPECT_FALSE(state.canEdit);
        EXPECT_EQ(state.shipmentCount, 0);
        EXPECT_EQ(state.courierCount, 0);
        EXPECT_EQ(state.maxDeliveryAttempts(), 3);
        EXPECT_FALSE(state.defaultCourierCommission());
    }
}

TEST(CompanySetupState, ReadsAFullReply) {
    const CompanySetupState state = setupStateOf(
        R"({"company":{"name":"Nile Express","code":7},"settings":{"default_courier_commission":"12.5"},
            "setup_completed_at":"2024-05-01T10:00:00Z","can_edit":true,"counts":{"shipments":"4","couriers":2.9}})");
    EXPECT_EQ(state.companyName, u"Nile Express"_s);
    // The code arrives as the number 7 and is kept as text; the shipment count goes the other way,
    // from "4" to 4, and 2.9 couriers are cut to 2, not rounded to 3.
    EXPECT_EQ(state.companyCode, u"7"_s);
    ASSERT_TRUE(state.setupCompletedAt);
    EXPECT_EQ(state.setupCompletedAt->toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    EXPECT_TRUE(state.canEdit);
    EXPECT_EQ(state.shipmentCount, 4);
    EXPECT_EQ(state.courierCount, 2);
    EXPECT_EQ(state.defaultCourierCommission().value_or(-1), 12.5);
}

TEST(CompanySetupState, OddlyTypedValuesTakeTheirDefaults) {
    const CompanySetupState state = setupStateOf(
        R"({"company":"Nile","settings":[1],"setup_completed_at":"yesterday","counts":{"shipments":"many"},
            "can_edit":"true"})");
    EXPECT_TRUE(state.companyName.isEmpty());
    EXPECT_TRUE(state.settings.is_object() && state.settings.empty());
    EXPECT_FALSE(state.setupCompletedAt);
    EXPECT_EQ(state.shipmentCount, 0);
    EXPECT_FALSE(state.canEdit);
    // Just a JSON true grants editing: the text "true" above and the number 1 both leave it off.
    EXPECT_FALSE(setupStateOf(R"({"can_edit":1})").canEdit);
    EXPECT_FALSE(setupStateOf(R"({"settings":{"default_courier_commission":"abc"}})").defaultCourierCommission());
}

TEST(CompanySetupState, DeliveryAttemptsStayWithinOneToTen) {
    // Readable numbers are clamped, so 0 gives 1 and 25 gives 10, while the unreadable "x" takes
    // the default 3.
    const std::pair<const char*, int> cases[] = {
        {R"({})", 3}, {R"({"max_delivery_attempts":0})", 1}, {R"({"max_delivery_attempts":25})", 10},
        {R"({"max_delivery_attempts":"4"})", 4}, {R"({"max_delivery_attempts":"x"})", 3},
        {R"({"max_delivery_attempts":7})", 7}};
    for (const auto& [settings, attempts] : cases) {
        SCOPED_TRACE(settings);
        Json data{{"settings", Json::parse(settings)}};
        EXPECT_EQ(CompanySetupState::fromJson(data).maxDeliveryAttempts(), attempts);
    }
}

}  // namespace
