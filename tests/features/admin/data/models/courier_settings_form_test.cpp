/*
 * Checks the courier settings dialog from record to request: the record fills a form of texts and
 * switches, the form becomes the body to save, and the active switch separately decides on an
 * account action. The body carries no active state, so a change of the switch travels only through
 * that action. Unreadable input never fails here; it is replaced by a default.
 */
#include "features/admin/data/models/courier_settings_form.h"

#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {
// Single-digit parts and 5 milliseconds show the zero padding in the sent time, 08:07:06.005Z.
const QDateTime savedAt(QDate(2026, 3, 5), QTime(8, 7, 6, 5), Qt::UTC);
}

TEST(CourierSettingsForm, TheDialogStartsFromTheRecord) {
    // Money is shown with at least one decimal, so 500 gives "500.0", while the capacity is a
    // whole number and 20.7 is cut to "20". Absent commissions show as "0.0".
    EXPECT_EQ(courierSettingsForm(Json::parse(R"({"credit_limit":500,"delivery_capacity":20.7,
                  "courier_delivery_commission":25,"courier_partial_delivery_commission":12.5,"is_active":true})")),
              (CourierSettingsForm{.cashLimit = u"500.0"_s,
                                   .noCashLimit = false,
                                   .capacity = u"20"_s,
                                   .deliveryCommission = u"25.0"_s,
                                   .partialCommission = u"12.5"_s,
                                   .returnCommission = u"0.0"_s,
                                   .rescheduleCommission = u"0.0"_s,
                                   .active = true}));
    // A stored limit of 0 means no limit: the switch goes on and the field stays empty instead of
    // showing 0. A disabled_at turns the active switch off.
    const CourierSettingsForm bare = courierSettingsForm(Json::parse(R"({"credit_limit":0,"disabled_at":"x"})"));
    EXPECT_EQ(bare.cashLimit, QString());
    EXPECT_TRUE(bare.noCashLimit);
    EXPECT_EQ(bare.capacity, u"35"_s);
    EXPECT_FALSE(bare.active);
}

TEST(CourierSettingsForm, TheBodyReadsWhatWasTypedAndFallsBackToItsDefaults) {
    struct Case {
        const char* name;
        CourierSettingsForm form;
        const char* body;
    };
    // The spaces around 750.5 are trimmed before reading, and the negative commission is sent as
    // typed, as -3.0.
    const CourierSettingsForm typed{.cashLimit = u" 750.5 "_s,
                                    .noCashLimit = false,
                                    .capacity = u"12"_s,
                                    .deliveryCommission = u"25"_s,
                                    .partialCommission = u"-3"_s,
                                    .returnCommission = u"0"_s,
                                    .rescheduleCommission = u"7.25"_s};
    // Only the switch differs from the typed form, so the 750.5 still in the field must be ignored
    // and 0.0 sent.
    CourierSettingsForm noLimit = typed;
    noLimit.noCashLimit = true;
    // Each text fails in its own way: inf and nan are no finite amounts, 12.5 is no whole
    // capacity, Arabic-Indic digits are not read, and 1e999 is beyond the range of a double. The
    // capacity falls back to 35 and the amounts to 0.0.
    CourierSettingsForm unreadable{.cashLimit = u"inf"_s,
                                   .noCashLimit = false,
                                   .capacity = u"12.5"_s,
                                   .deliveryCommission = u"abc"_s,
                                   .partialCommission = u"nan"_s,
                                   .returnCommission = u"١٢"_s,
                                   .rescheduleCommission = u"1e999"_s};
    // The switch is set off by hand so that the 0.0 limit comes from the empty field and not from
    // the switch.
    CourierSettingsForm empty{.noCashLimit = false};
    const Case cases[] = {
        {"as typed", typed,
         R"({"credit_limit":750.5,"delivery_capacity":12,"courier_delivery_commission":25.0,
             "courier_partial_delivery_commission":-3.0,"courier_return_commission":0.0,
             "courier_reschedule_commission":7.25,"updated_at":"2026-03-05T08:07:06.005Z"})"},
        {"the no limit switch sends 0", noLimit,
         R"({"credit_limit":0.0,"delivery_capacity":12,"courier_delivery_commission":25.0,
             "courier_partial_delivery_commission":-3.0,"courier_return_commission":0.0,
             "courier_reschedule_commission":7.25,"updated_at":"2026-03-05T08:07:06.005Z"})"},
        {"unreadable, infinite and non-ASCII numbers read as their defaults", unreadable,
         R"({"credit_limit":0.0,"delivery_capacity":35,"courier_delivery_commission":0.0,
             "courier_partial_delivery_commission":0.0,"courier_return_commission":0.0,
             "courier_reschedule_commission":0.0,"updated_at":"2026-03-05T08:07:06.005Z"})"},
        {"empty fields", empty,
         R"({"credit_limit":0.0,"delivery_capacity":35,"courier_delivery_commission":0.0,
             "courier_partial_delivery_commission":0.0,"courier_return_commission":0.0,
             "courier_reschedule_commission":0.0,"updated_at":"2026-03-05T08:07:06.005Z"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json body = courierSettingsBody(c.form, savedAt);
        EXPECT_THAT(body, JsonIs(c.body));
        // The order of the keys is checked on its own. An object sorted by key would begin with
        // courier_delivery_commission, so this shows that the keys stay in the order they were
        // added.
        EXPECT_EQ(body.begin().key(), "credit_limit");
        EXPECT_EQ((--body.end()).key(), "updated_at");
    }
}

// The switch is compared with is_active and with nothing else. A record with is_active true and a
// disabled_at opens with the switch off, so saving it untouched sends disable. A missing is_active
// counts as inactive, so a switch left on sends enable.
TEST(CourierSettingsForm, TheAccountActionFollowsTheSwitchAgainstIsActiveAlone) {
    struct Case {
        const char* name;
        const char* courier;
        bool active;
        std::optional<QString> action;
    };
    const Case cases[] = {
        {"active and untouched sends nothing", R"({"is_active":true})", true, std::nullopt},
        {"switched off disables", R"({"is_active":true})", false, u"disable"_s},
        {"a missing is_active left on sends enable", R"({})", true, u"enable"_s},
        {"disabled_at with is_active true, left as shown (off), disables", R"({"is_active":true,"disabled_at":"x"})",
         false, u"disable"_s},
        {"inactive and left off sends nothing", R"({"is_active":false})", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json courier = Json::parse(c.courier);
        const auto action = courierAccountAction(courier, c.active);
        // No action is a valid result, so the action's text is taken only when there is one, and
        // the two optionals are compared.
        EXPECT_EQ(action ? std::optional(action->action) : std::nullopt, c.action);
    }
    // Both inputs differ from their switch, so an action exists and can be dereferenced: an empty
    // record switched on, then an active one switched off.
    EXPECT_EQ(courierAccountAction(Json::object(), true)->reason, u"Re-enabled from courier settings"_s);
    EXPECT_EQ(courierAccountAction(Json{{"is_active", true}}, false)->reason, u"Disabled from courier settings"_s);
}
