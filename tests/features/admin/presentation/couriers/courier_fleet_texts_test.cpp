/*
 * Pins the texts that the courier admin pages show for join requests, hubs and badges, by calling
 * plain functions with small JSON or Hub values. The expected strings are Arabic unless a test
 * switches AppLocaleRegistry, whose setting carries over from one test to the next. A test that
 * switches to English therefore has to switch back before it ends.
 */
#include "features/admin/presentation/couriers/courier_fleet_texts.h"

#include "core/localization/app_locale_registry.h"
#include "features/branches/data/models/hub.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(CourierFleetTexts, JoinRequestDetailsFallBackAndShowLocalTime) {
    const ScopedTimeZone cairo("Africa/Cairo");
    struct Case {
        const char* name;
        const char* request;
        QString email;
        QString time;
    };
    // The first address ends in the mobile sign-in domain and is replaced by a phrase; the second
    // has more text after that domain, so it is shown as it is. Cairo is two hours ahead of UTC in
    // early March, so 06:07Z reads 08:07, while a time that can't be parsed gives a dash.
    const Case cases[] = {
        {"a mobile sign-in address", R"({"email":"0100@mobile.tarvo.invalid","requested_at":"2026-03-05T06:07:00Z"})",
         u"بيدخل برقم الموبايل"_s, u"05/03/2026 08:07"_s},
        {"an ordinary address", R"({"email":"a@mobile.tarvo.invalid.example.com","requested_at":"yesterday"})",
         u"a@mobile.tarvo.invalid.example.com"_s, u"-"_s},
        {"an empty address and no time", R"({"email":""})", u"-"_s, u"-"_s},
        {"nothing", R"({"email":null})", u"-"_s, u"-"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json request = Json::parse(c.request);
        EXPECT_EQ(joinRequestEmailText(request, u"mobile.tarvo.invalid"_s), c.email);
        EXPECT_EQ(joinRequestTimeText(request), c.time);
    }
    EXPECT_EQ(joinRequestName(Json::object()), u"مندوب جديد"_s);
    EXPECT_EQ(approveJoinRequestText(Json::object()), u"هنفعل المندوب ونربطه بالفرع ده:"_s);
    EXPECT_EQ(joinRequestsTitle(3), u"طلبات انضمام المندوبين (3)"_s);
}

TEST(CourierFleetTexts, AHubIsNamedByItsNameElseItsCodeElseItsId) {
    EXPECT_EQ(hubChoiceText(Hub{.id = 4, .name = u"Nasr"_s, .code = u"N1"_s}), u"Nasr"_s);
    EXPECT_EQ(hubChoiceText(Hub{.id = 4, .name = QString(), .code = u"N1"_s}), u"N1"_s);
    EXPECT_EQ(hubChoiceText(Hub{.id = 4}), u"4"_s);
}

TEST(CourierFleetTexts, BadgesNameTheirFigures) {
    EXPECT_EQ(cashLimitBadgeText(std::nullopt), u"حد الكاش: من غير حد"_s);
    EXPECT_EQ(cashLimitBadgeText(u"500 ج.م"_s), u"حد الكاش: 500 ج.م"_s);
    EXPECT_EQ(loadBadgeText(3, 35), u"الشحنات: 3 من 35"_s);
    EXPECT_EQ(returnCommissionBadgeText(u"0"_s, u"5"_s), u"عمولة المرتجع: 0 · المؤجل: 5"_s);
    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(balanceBadgeText(u"10"_s), u"Balance: 10"_s);
    EXPECT_EQ(courierDisplayName(Json::object()), u"Unspecified"_s);
    // Arabic is put back both for the two checks below and for tests that run later in this
    // process.
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(balanceBadgeText(u"10"_s), u"الرصيد: 10"_s);
    EXPECT_EQ(courierSettingsTitle(Json{{"full_name", "Omar"}}), u"إعدادات Omar"_s);
}
