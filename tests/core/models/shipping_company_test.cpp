/*
 * Tests the company row: reading it from JSON, writing it back, and building it from a brand.
 * Expected companies are built as plain structs, so the reader's defaults are held to the struct's
 * own. Both fromJson and fromBrand turn a logo address into its full form, and toJson output must
 * read back as an equal company.
 */
#include "core/models/shipping_company.h"

#include "core/models/brand_config.h"
#include "core/utils/type_error.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The full row avoids the defaults, for instance is_active false where the default is true, so a
// key that is not read shows up.
TEST(ShippingCompany, ARowReadsEachKeyWithItsDefault) {
    const ShippingCompany full = ShippingCompany::fromJson(Json::parse(
        R"({"id":"c-1","name":"Swift","code":"SWF","slug":"swift","logo_url":"//cdn.example/l.png",
            "contact_phone":"+201000","support_phone":"+202000","primary_color":"#112233","is_active":false,
            "created_at":"2024-03-05T09:07:00Z","country_code":"SA","currency_code":"SAR"})"));
    EXPECT_EQ(full.slug, u"swift"_s);
    EXPECT_EQ(full.logoUrl, u"https://cdn.example/l.png"_s);
    EXPECT_EQ(full.contactPhone, u"+201000"_s);
    EXPECT_EQ(full.supportPhone, u"+202000"_s);
    EXPECT_EQ(full.primaryColor, u"#112233"_s);
    EXPECT_FALSE(full.isActive);
    EXPECT_EQ(full.createdAt, QDateTime(QDate(2024, 3, 5), QTime(9, 7), Qt::UTC));
    EXPECT_EQ(full.countryCode, u"SA"_s);

    // Fields not named in an initializer keep the struct's defaults, so each case states only what
    // its JSON should change. When old and new region keys are both present, currency_code and
    // country_code win.
    const struct Case {
        const char* name;
        const char* json;
        ShippingCompany company;
    } cases[] = {
        {"only an id: every default", R"({"id":"c"})", ShippingCompany{.id = u"c"_s}},
        {"nulls read as absent",
         R"({"id":"c","name":null,"slug":null,"primary_color":null,"is_active":null,"created_at":null})",
         ShippingCompany{.id = u"c"_s}},
        {"the older region keys", R"({"id":"c","currency":"SAR","country":"SA"})",
         ShippingCompany{.id = u"c"_s, .currencyCode = u"SAR"_s, .countryCode = u"SA"_s}},
        {"the newer region keys win", R"({"id":"c","currency":"SAR","currency_code":"EGP","country":"SA","country_code":"EG"})",
         ShippingCompany{.id = u"c"_s, .currencyCode = u"EGP"_s, .countryCode = u"EG"_s}},
        {"a blank logo address is none", R"({"id":"c","logo_url":"  "})", ShippingCompany{.id = u"c"_s}},
        {"a creation time that does not read is none", R"({"id":"c","created_at":"yesterday"})",
         ShippingCompany{.id = u"c"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShippingCompany::fromJson(Json::parse(c.json)), c.company);
    }
}

// Unlike a brand, a company with a missing or numeric id throws. is_active takes only a real
// boolean, so 1 and "true" both fail. A creation time that is unreadable text counts as none, but
// a number in its place fails.
TEST(ShippingCompany, AValueOfAnotherKindFailsTheRead) {
    for (const char* json : {R"({"name":"Swift"})", R"({"id":7})", R"({"id":"c","name":5})", R"({"id":"c","code":["A"]})",
                             R"({"id":"c","logo_url":{}})", R"({"id":"c","primary_color":255})",
                             R"({"id":"c","is_active":1})", R"({"id":"c","is_active":"true"})",
                             R"({"id":"c","created_at":1700000000})", R"({"id":"c","currency":3})", R"(["c-1"])"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(ShippingCompany::fromJson(Json::parse(json)), TypeError);
    }
}

// Unset optional fields are written as null, except the two region keys, which are left out.
TEST(ShippingCompany, WritesItsKeysInTheirOrderAndTheRegionOnlyWhenSet) {
    ShippingCompany company{.id = u"c"_s, .name = u"Swift"_s, .code = u"SWF"_s};
    EXPECT_THAT(company.toJson(), JsonIs(R"({"id":"c","name":"Swift","code":"SWF","slug":null,"logo_url":null,
        "contact_phone":null,"support_phone":null,"primary_color":"#0F5E9C","is_active":true,"created_at":null})"));
    company.createdAt = QDateTime(QDate(2024, 3, 5), QTime(9, 7), Qt::UTC);
    company.currencyCode = u"EGP"_s;
    company.countryCode = u"EG"_s;
    const Json written = company.toJson();
    // The time is written in UTC with milliseconds, even when they are zero.
    EXPECT_EQ(written["created_at"], "2024-03-05T09:07:00.000Z");
    // back() gives the value of the last key, so this holds only while country_code is written
    // last and the JSON type keeps insertion order.
    EXPECT_EQ(written.back(), "EG");
    EXPECT_EQ(ShippingCompany::fromJson(written), company);
}

// The brand's one support phone fills both phone fields. Active state and creation time are not
// taken from the brand: the company is active and has no creation time.
TEST(ShippingCompany, ABrandDescribesItsCompany) {
    BrandConfig brand;
    brand.name = u"Nile Express"_s;
    brand.code = u"NILE"_s;
    brand.logoUrl = u"//cdn.example/nile.png"_s;
    brand.supportPhone = u"+20100"_s;
    brand.primaryColor = u"#123456"_s;
    brand.countryCode = u"EG"_s;
    const ShippingCompany company = ShippingCompany::fromBrand(brand, u"c-9"_s);
    EXPECT_EQ(company.id, u"c-9"_s) << "a brand without an id takes the profile's company id";
    EXPECT_EQ(company.slug, std::nullopt) << "an empty slug is none";
    EXPECT_EQ(company.logoUrl, u"https://cdn.example/nile.png"_s);
    EXPECT_EQ(company.contactPhone, u"+20100"_s);
    EXPECT_EQ(company.supportPhone, u"+20100"_s);
    EXPECT_EQ(company.primaryColor, u"#123456"_s);
    EXPECT_TRUE(company.isActive);
    EXPECT_EQ(company.createdAt, std::nullopt);
    EXPECT_EQ(company.countryCode, u"EG"_s);
    // Once the brand has its own id, that wins over the one passed in.
    brand.id = u"c-2"_s;
    EXPECT_EQ(ShippingCompany::fromBrand(brand, u"c-9"_s).id, u"c-2"_s);
}

}  // namespace
