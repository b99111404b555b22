/*
 * Pins down how the company site models read JSON that may be incomplete or of the wrong type, and
 * how the content is written back. The helpers siteFlag, siteText and siteTextList are tested by
 * themselves first; the model tests then show the same trimming, dropping and defaulting through
 * fromJson(). Unsuitable input mostly becomes a default, an absent value or a shorter list, with
 * two exceptions: a public site without a usable brand id is no site at all, and a pending count
 * given as text throws.
 */
#include "core/utils/type_error.h"
#include "features/company_site/data/models/company_site_fields.h"
#include "features/company_site/data/models/company_site_settings.h"
#include "features/company_site/data/models/merchant_join_request_row.h"
#include "features/company_site/data/models/public_company_site.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

Json json(const char* text) { return Json::parse(text); }

}  // namespace

// A number is on unless it is zero, and of the texts here just "1" and "true" count as on, with no
// trimming and no change of case. Null, an absent value, a list and an object come back as the
// fallback.
TEST(CompanySiteFields, SwitchesReadBooleansNumbersAndTwoExactTexts) {
    struct Case {
        const char* value;  // nullptr: absent
        bool fallback;
        bool expected;
    };
    // For booleans, numbers and texts the fallback is the opposite of the expected value, so
    // returning the fallback by mistake would fail.
    const Case cases[] = {
        {"true", false, true},   {"false", true, false}, {"2", false, true},      {"0", true, false},
        {"0.0", true, false},    {"0.5", false, true},   {R"("1")", false, true}, {R"("true")", false, true},
        {R"("0")", true, false}, {R"("TRUE")", true, false}, {R"(" 1")", true, false}, {R"("yes")", true, false},
        {R"("false")", true, false}, {"null", true, true}, {"[1]", false, false}, {R"({"a":1})", true, true},
        {nullptr, true, true},   {nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "absent");
        const Json value = c.value ? json(c.value) : Json();
        EXPECT_EQ(siteFlag(c.value ? &value : nullptr, c.fallback), c.expected);
    }
}

// Numbers and booleans are turned into their text, so 0 is kept as "0" and isn't taken for blank.
TEST(CompanySiteFields, TextsAreTrimmedAndBlankOnesAbsent) {
    struct Case {
        const char* value;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"0", u"0"_s}, {R"("  word  ")", u"word"_s}, {R"("   ")", std::nullopt}, {"null", std::nullopt},
        {"false", u"false"_s}, {"2.5", u"2.5"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Json value = json(c.value);
        EXPECT_EQ(siteText(&value), c.expected);
    }
    EXPECT_EQ(siteText(nullptr), std::nullopt);
    // Blank and null entries drop out and the 3 becomes text, which leaves two of the five.
    const Json list = json(R"([" a ", "", 3, null, "  "])");
    EXPECT_EQ(siteTextList(&list), (QStringList{u"a"_s, u"3"_s}));
    const Json notList = json(R"({"a":"b"})");
    EXPECT_TRUE(siteTextList(&notList).isEmpty());
}

// A service stands or falls with its title: a blank one drops the entry although it has a body,
// while a missing body is read as an empty text.
TEST(CompanySiteContent, ReadsTextsServicesHighlightsAndSwitches) {
    const CompanySiteContent content = CompanySiteContent::fromJson(json(R"({
        "tagline": "  Fast  ", "about": "", "phone": " 0100 ", "whatsapp": null,
        "services": [{"title": " Same day ", "body": " city "}, {"title": "   ", "body": "dropped"},
                     "not an object", {"title": "Returns"}],
        "highlights": ["  Daily payouts ", "", 7],
        "show_calculator": "1", "show_join": 0})"));
    EXPECT_EQ(content.tagline, u"Fast"_s);
    EXPECT_EQ(content.about, std::nullopt);
    EXPECT_EQ(content.phone, u"0100"_s);
    EXPECT_EQ(content.whatsapp, std::nullopt);
    EXPECT_EQ(content.services,
              (QList<CompanySiteService>{{u"Same day"_s, u"city"_s}, {u"Returns"_s, QString()}}));
    EXPECT_EQ(content.highlights, (QStringList{u"Daily payouts"_s, u"7"_s}));
    // show_tracking and show_coverage are absent from the input, so these two come from the
    // defaults; the other two are read from "1" and 0.
    EXPECT_TRUE(content.showTracking);
    EXPECT_TRUE(content.showCalculator);
    EXPECT_TRUE(content.showCoverage);
    EXPECT_FALSE(content.showJoin);
    EXPECT_TRUE(content.hasContact());

    // The calculator is the one section that is off unless switched on.
    const CompanySiteContent defaults = CompanySiteContent::fromJson(json(R"({"tagline":"x","about":"y"})"));
    EXPECT_TRUE(defaults.showTracking && !defaults.showCalculator && defaults.showCoverage && defaults.showJoin);
    EXPECT_FALSE(defaults.hasContact());  // tagline and about are no contact
    EXPECT_EQ(CompanySiteContent::fromJson(json("[]")), CompanySiteContent{});
}

// Unset texts are written as null instead of being left out, and the switches are written even at
// their defaults.
TEST(CompanySiteContent, WritesTheSeventeenKeysInOrder) {
    CompanySiteContent content;
    content.tagline = u"Fast"_s;
    content.services = {{u"A"_s, u"b"_s}};
    content.highlights = {u"h"_s};
    EXPECT_THAT(content.toJson(),
                JsonIs(R"({"tagline":"Fast","about":null,"phone":null,"whatsapp":null,"email":null,"address":null,
                           "working_hours":null,"facebook_url":null,"instagram_url":null,"tiktok_url":null,
                           "website_url":null,"services":[{"title":"A","body":"b"}],"highlights":["h"],
                           "show_tracking":true,"show_calculator":false,"show_coverage":true,"show_join":true})"));
}

// Equal values must hash alike, or lookups in a QSet or QHash would miss them.
TEST(CompanySiteService, EqualByTitleAndBodyWithAMatchingHash) {
    const CompanySiteService a{u"T"_s, u"B"_s};
    EXPECT_EQ(a, (CompanySiteService{u"T"_s, u"B"_s}));
    EXPECT_NE(a, (CompanySiteService{u"T"_s, u"C"_s}));
    EXPECT_EQ(qHash(a), qHash(CompanySiteService{u"T"_s, u"B"_s}));
}

TEST(CompanySiteSettings, ReadsTheEditorsFieldsLeniently) {
    const CompanySiteSettings settings = CompanySiteSettings::fromJson(json(R"({
        "name": "Fast", "public_url": " https://fast.example ", "pending_join_requests": 2.9,
        "brand": {"app_name_ar": "فاست", "app_name_en": " ", "primary_color": "#0F5E9C", "support_email": "a@b.c"},
        "site": {"show_tracking": false}})"));
    EXPECT_EQ(settings.name, u"Fast"_s);
    EXPECT_EQ(settings.publicUrl, u"https://fast.example"_s);
    // The fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(settings.pendingJoinRequests, 2);
    EXPECT_EQ(settings.appNameAr, u"فاست"_s);
    EXPECT_EQ(settings.appNameEn, std::nullopt);
    EXPECT_EQ(settings.primaryColor, u"#0F5E9C"_s);
    EXPECT_EQ(settings.supportEmail, u"a@b.c"_s);
    EXPECT_FALSE(settings.site.showTracking);

    const CompanySiteSettings bare = CompanySiteSettings::fromJson(json(R"({"brand": null, "site": "x"})"));
    EXPECT_EQ(bare, CompanySiteSettings{});
    // Counts are stricter than switches, which accept "1" as text.
    EXPECT_THROW(CompanySiteSettings::fromJson(json(R"({"pending_join_requests": "3"})")), TypeError);
}

// The id has to be a text: the number 7 gives no site, although MerchantJoinRequestRow below turns
// the same number into "7".
TEST(PublicCompanySite, NeedsABrandWithAnIdAndReadsZones) {
    struct Case {
        const char* name;
        const char* json;
        bool site;
    };
    const Case cases[] = {
        {"not an object", "[]", false},
        {"no brand", R"({"site":{}})", false},
        {"brand not an object", R"({"brand":"Fast"})", false},
        {"brand without an id", R"({"brand":{"name":"Fast"}})", false},
        {"brand with a numeric id", R"({"brand":{"id":7,"name":"Fast"}})", false},
        {"brand with a text id", R"({"brand":{"id":"c1","name":"Fast"}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PublicCompanySite::fromJson(json(c.json)).has_value(), c.site);
    }
    const auto site = PublicCompanySite::fromJson(
        json(R"({"brand":{"id":"c1","name":"Fast"},"zones":[" Cairo ","",null,"Giza"]})"));
    ASSERT_TRUE(site);
    EXPECT_EQ(site->zones, (QStringList{u"Cairo"_s, u"Giza"_s}));
    EXPECT_EQ(site->site, CompanySiteContent{});
}

TEST(MerchantJoinRequestRow, ReadsTextsLenientlyWithPendingAsTheMissingStatus) {
    const MerchantJoinRequestRow full = MerchantJoinRequestRow::fromJson(json(R"({
        "id": 7, "full_name": "Ali", "phone": "0100", "status": "approved", "store_name": " Shop ", "city": " ",
        "email": "a@b.c", "notes": null, "review_note": "ok", "created_at": "2026-03-01T10:00:00Z"})"));
    EXPECT_EQ(full.id, u"7"_s);
    EXPECT_EQ(full.storeName, u"Shop"_s);
    EXPECT_EQ(full.city, std::nullopt);
    EXPECT_EQ(full.notes, std::nullopt);
    EXPECT_EQ(full.reviewNote, u"ok"_s);
    ASSERT_TRUE(full.createdAt.has_value());
    // Comparing in UTC keeps the time zone of the machine out of it: at UTC+14 the same moment is
    // already 2 March.
    EXPECT_EQ(full.createdAt->toUTC().date(), QDate(2026, 3, 1));
    EXPECT_FALSE(full.isPending());

    // A date that can't be parsed is absent rather than an error, and a missing id is an empty
    // text.
    const MerchantJoinRequestRow bare = MerchantJoinRequestRow::fromJson(json(R"({"created_at": "soon"})"));
    EXPECT_EQ(bare.id, QString());
    EXPECT_EQ(bare.status, u"pending"_s);
    EXPECT_TRUE(bare.isPending());
    EXPECT_EQ(bare.createdAt, std::nullopt);
    // The comparison is case-sensitive, and an unknown status isn't replaced by the default.
    EXPECT_FALSE(MerchantJoinRequestRow::fromJson(json(R"({"status": "Pending"})")).isPending());
}
