/*
 * Tests how a brand is decoded from JSON, written back, compared and asked for colours and app
 * names, then how a logo address is resolved and how a company record becomes a brand. Cases start
 * as JSON text, pass through fromJson or brandFromCompanyRecord, and are mostly judged by what
 * toJson writes, so reader and writer check each other. Two kinds of failure are kept apart: input
 * that is no brand gives an empty optional, while a brand holding a value of the wrong kind throws
 * TypeError.
 */
#include "core/models/brand_config.h"
#include "core/models/brand_logo_url.h"
#include "core/models/company_brand_record.h"
#include "core/utils/type_error.h"

#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QLocale>

using namespace tarvo;

namespace {

// Only for JSON that must decode: value() throws on an empty optional, so a refused brand fails
// the test at once instead of being compared. Tests of refusals call fromJson themselves.
BrandConfig brandOf(const char* json) { return BrandConfig::fromJson(Json::parse(json)).value(); }

}  // namespace

// The id decides: it has to be there and be text, so a missing, numeric or null id is refused, and
// so is a top level that is no object. Refusal is an empty optional, not an exception.
TEST(BrandConfig, FromJsonRefusesWhatIsNoBrand) {
    for (const char* json : {R"({"name":"A"})", R"({"id":7,"name":"A"})", R"({"id":null})", "null", R"(["x"])"}) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(BrandConfig::fromJson(Json::parse(json)));
    }
}

// An absent app name takes the name in both languages. In the output, unset optional keys appear
// as null, but currency_code and country_code are left out altogether, so the expected text has
// neither.
TEST(BrandConfig, FromJsonFillsDefaultsAndToJsonWritesEveryKeyInOrder) {
    const BrandConfig brand = brandOf(R"({"id":"c1","name":"Fast"})");
    EXPECT_EQ(brand.appNameAr, "Fast");
    EXPECT_EQ(brand.appNameEn, "Fast");
    EXPECT_EQ(brand.primaryColor, "#0F5E9C");
    EXPECT_FALSE(brand.currencyCode);
    EXPECT_FALSE(brand.countryCode);
    EXPECT_THAT(brand.toJson(),
                JsonIs(R"({"id":"c1","name":"Fast","code":"","slug":"","primary_color":"#0F5E9C",
                           "app_name_ar":"Fast","app_name_en":"Fast","logo_url":null,"secondary_color":null,
                           "support_phone":null,"support_email":null,"custom_domain":null,"awb_prefix":null})"));
}

TEST(BrandConfig, ReadsEachKeyAndItsFallbacks) {
    struct Case {
        const char* name;
        const char* json;
        // The whole output, defaults included, so a key that is lost or added shows up as well as
        // a wrong value.
        const char* expectedToJson;
    };
    // The short keys currency and country are read when the long ones are absent or null, and are
    // written under the long names: a null currency_code beside "KWD" comes out as currency_code
    // "KWD". A null app_name_ar likewise falls back to the name "N".
    const Case cases[] = {
        {"every key given",
         R"({"id":"c","name":"N","code":"K","slug":"s","primary_color":"#111111","app_name_ar":"ع","app_name_en":"E",
             "logo_url":"https://x/l.png","secondary_color":"#222222","support_phone":"1","support_email":"e@x",
             "custom_domain":"d.com","awb_prefix":"AW","currency_code":"EGP","country_code":"EG"})",
         R"({"id":"c","name":"N","code":"K","slug":"s","primary_color":"#111111","app_name_ar":"ع","app_name_en":"E",
             "logo_url":"https://x/l.png","secondary_color":"#222222","support_phone":"1","support_email":"e@x",
             "custom_domain":"d.com","awb_prefix":"AW","currency_code":"EGP","country_code":"EG"})"},
        {"short currency and country keys, relative logo resolved",
         R"({"id":"c","currency":"SAR","country":"SA","logo_url":"/logos/a.png"})",
         R"({"id":"c","name":"","code":"","slug":"","primary_color":"#0F5E9C","app_name_ar":"","app_name_en":"",
             "logo_url":"https://tarvo.app/logos/a.png","secondary_color":null,"support_phone":null,
             "support_email":null,"custom_domain":null,"awb_prefix":null,"currency_code":"SAR","country_code":"SA"})"},
        {"nulls count as absent keys",
         R"({"id":"c","name":"N","app_name_ar":null,"primary_color":null,"currency_code":null,"currency":"KWD"})",
         R"({"id":"c","name":"N","code":"","slug":"","primary_color":"#0F5E9C","app_name_ar":"N","app_name_en":"N",
             "logo_url":null,"secondary_color":null,"support_phone":null,"support_email":null,
             "custom_domain":null,"awb_prefix":null,"currency_code":"KWD"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BrandConfig brand = brandOf(c.json);
        EXPECT_THAT(brand.toJson(), JsonIs(c.expectedToJson));
        // What toJson wrote reads back as the same brand, nulls included.
        EXPECT_EQ(BrandConfig::fromJson(brand.toJson()), brand);
        // Equality ignores the name, code, slug, AWB prefix and contacts, so the second pass
        // compares the JSON too; a loss in one of those would slip past the line above.
        EXPECT_EQ(BrandConfig::fromJson(brand.toJson())->toJson(), brand.toJson());
    }
}

// Once the id is good, a number, object or boolean where text belongs throws. A fallback key is
// checked even when it is not needed: currency 5 fails although currency_code already gives EGP.
TEST(BrandConfig, AKeyOfAnotherKindThanTextFailsTheDecoding) {
    for (const char* json : {R"({"id":"c","name":1})", R"({"id":"c","logo_url":{}})", R"({"id":"c","currency":5})",
                             R"({"id":"c","currency_code":"EGP","currency":5})", R"({"id":"c","awb_prefix":false})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(BrandConfig::fromJson(Json::parse(json)), TypeError);
    }
}

// Digits are taken in either case and the result is opaque, with FF placed in front: "#0f5e9c"
// gives 0xFF0F5E9C. Nothing is trimmed, and the three-digit and eight-digit forms are refused.
TEST(BrandConfig, ParseHexTakesOnlySixDigitsWithAnOptionalHash) {
    struct Case {
        const char* text;
        std::optional<quint32> colour;
    };
    // "#+F5E9C" and "#0x5E9C" have six characters after the hash, so a length check lets them
    // through, and a number parser that accepts a sign or an 0x prefix would too. Each character
    // has to be tested as a hex digit.
    const Case cases[] = {
        {"0F5E9C", 0xFF0F5E9C}, {"#0f5e9c", 0xFF0F5E9C}, {"#0F5E9C", 0xFF0F5E9C}, {"#ffffff", 0xFFFFFFFF},
        {"#FFF", std::nullopt}, {"#0F5E9CFF", std::nullopt}, {" #0F5E9C", std::nullopt}, {"#0F5E9 ", std::nullopt},
        {"##0F5E9C", std::nullopt}, {"#+F5E9C", std::nullopt}, {"#0x5E9C", std::nullopt}, {"#GGGGGG", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BrandConfig::parseHex(QString::fromUtf8(c.text)), c.colour);
    }
    // An absent text gives the same empty result as a malformed one, so callers can pass an
    // optional field straight in.
    EXPECT_EQ(BrandConfig::parseHex(std::nullopt), std::nullopt);
}

// A colour that does not parse counts as missing. With primary "#102030" and secondary "red", both
// come out as 0xFF102030; with primary "blue" alone, both become the default 0xFF0F5E9C. A good
// secondary is kept even when the primary is not.
TEST(BrandConfig, ColoursFallBackFromSecondaryToPrimaryToTheDefault) {
    struct Case {
        const char* json;
        quint32 primary;
        quint32 secondary;
    };
    const Case cases[] = {
        {R"({"id":"c","primary_color":"#102030","secondary_color":"#405060"})", 0xFF102030, 0xFF405060},
        {R"({"id":"c","primary_color":"#102030","secondary_color":"red"})", 0xFF102030, 0xFF102030},
        {R"({"id":"c","primary_color":"blue"})", 0xFF0F5E9C, 0xFF0F5E9C},
        {R"({"id":"c","primary_color":"blue","secondary_color":"#405060"})", 0xFF0F5E9C, 0xFF405060},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const BrandConfig brand = brandOf(c.json);
        EXPECT_EQ(brand.primary(), c.primary);
        EXPECT_EQ(brand.secondary(), c.secondary);
    }
}

TEST(BrandConfig, AppNameFollowsTheLocaleLanguage) {
    const BrandConfig brand = brandOf(R"({"id":"c","app_name_ar":"عربي","app_name_en":"English"})");
    EXPECT_EQ(brand.appNameFor(QLocale(QLocale::English, QLocale::UnitedKingdom)), "English");
    EXPECT_EQ(brand.appNameFor(QLocale(QLocale::Arabic, QLocale::Egypt)), "عربي");
    // Arabic is the fallback, not English: a locale in neither language still gets the Arabic
    // name.
    EXPECT_EQ(brand.appNameFor(QLocale(QLocale::French)), "عربي");
}

TEST(BrandConfig, EqualityAndHashFollowOnlyTheLook) {
    // No app names or primary colour are given, so both app names become "A" and the colour text
    // becomes "#0F5E9C". The cases below are compared with these filled-in values.
    const BrandConfig base = brandOf(R"({"id":"c","name":"A","code":"K1","awb_prefix":"X","support_phone":"1"})");
    struct Case {
        const char* name;
        const char* json;
        bool equal;
    };
    // The first case spells out both app names, because they would otherwise follow the new name
    // "B" and make the brands differ. Colours are compared as text, so "#0f5e9c" differs from the
    // default "#0F5E9C" though both parse to one value. An empty custom domain, currency or
    // country equals an absent one, but an empty secondary colour does not.
    const Case cases[] = {
        {"name, code, AWB prefix and contacts differ", R"({"id":"c","name":"B","code":"K2","awb_prefix":"Y",
            "support_phone":"2","support_email":"e","slug":"s","app_name_ar":"A","app_name_en":"A"})", true},
        {"empty custom domain, currency and country", R"({"id":"c","name":"A","custom_domain":"","currency_code":"",
            "country":""})", true},
        {"another id", R"({"id":"d","name":"A"})", false},
        {"another primary colour text", R"({"id":"c","name":"A","primary_color":"#0f5e9c"})", false},
        {"another English name", R"({"id":"c","name":"A","app_name_en":"B"})", false},
        {"a logo", R"({"id":"c","name":"A","logo_url":"https://x/l.png"})", false},
        {"an empty secondary colour is not an absent one", R"({"id":"c","name":"A","secondary_color":""})", false},
        {"a custom domain", R"({"id":"c","name":"A","custom_domain":"d.com"})", false},
        {"a currency", R"({"id":"c","name":"A","currency":"EGP"})", false},
        {"a country", R"({"id":"c","name":"A","country_code":"EG"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BrandConfig other = brandOf(c.json);
        EXPECT_EQ(other == base, c.equal);
        if (c.equal) {
            EXPECT_EQ(qHash(other), qHash(base));
        } else {
            // Equal brands must hash alike, but unequal ones may collide in principle. This
            // stronger check holds for these fixed pairs and shows that each field that breaks
            // equality also enters the hash.
            EXPECT_NE(qHash(other), qHash(base));
        }
    }
}

TEST(BrandLogoUrl, ResolvesAgainstThePublicSite) {
    struct Case {
        std::optional<QString> text;
        QString base;
        std::optional<QString> expected;
    };
    // Text is trimmed, and blank text is none. Full addresses stay and "//" gains https. Only a
    // leading slash or "storage/" is joined to the base, so "logos/a.png" comes back unchanged.
    // The base loses its trailing slashes first; one that is blank or only slashes has nothing
    // left to join, and the trimmed text is returned.
    const Case cases[] = {
        {std::nullopt, "https://site.example", std::nullopt},
        {"   ", "https://site.example", std::nullopt},
        {" https://cdn.example/a.png ", "https://site.example", "https://cdn.example/a.png"},
        {"http://cdn.example/a.png", "https://site.example", "http://cdn.example/a.png"},
        {"//cdn.example/a.png", "https://site.example", "https://cdn.example/a.png"},
        {"/logos/a.png", "https://site.example//", "https://site.example/logos/a.png"},
        {"storage/logos/a.png", "https://site.example/", "https://site.example/storage/logos/a.png"},
        {"logos/a.png", "https://site.example", "logos/a.png"},
        {" /logos/a.png", "  ", "/logos/a.png"},
        {"storage/a.png", "///", "storage/a.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("<none>").toStdString() + " on " + c.base.toStdString());
        EXPECT_EQ(resolveBrandLogoUrl(c.text, c.base), c.expected);
    }
}

TEST(CompanyBrandRecord, BuildsABrandOnlyFromARecordWithIdAndCode) {
    struct Case {
        const char* name;
        const char* record;
        std::optional<const char*> expectedToJson;
    };
    // The id must be text that is not blank, while the code may be a number: 42 becomes "42".
    // support_phone wins over contact_phone, which only fills the gap. The record's currency and
    // country are not carried over, so their keys are missing from the output.
    const Case cases[] = {
        {"no id", R"({"code":"A"})", std::nullopt},
        {"numeric id", R"({"id":5,"code":"A"})", std::nullopt},
        {"blank id", R"({"id":"  ","code":"A"})", std::nullopt},
        {"blank code", R"({"id":"c","code":"  "})", std::nullopt},
        {"no code", R"({"id":"c","name":"N"})", std::nullopt},
        {"names trimmed, code upper-cased, contact phone, currency and country ignored",
         R"({"id":"c","name":" Fast ","code":" ab1 ","slug":" fast ","contact_phone":"0100","currency_code":"EGP",
             "country":"EG","logo_url":"storage/l.png"})",
         R"({"id":"c","name":"Fast","code":"AB1","slug":"fast","primary_color":"#0F5E9C","app_name_ar":"Fast",
             "app_name_en":"Fast","logo_url":"https://tarvo.app/storage/l.png","secondary_color":null,
             "support_phone":"0100","support_email":null,"custom_domain":null,"awb_prefix":null})"},
        {"numeric code and own names and support phone",
         R"({"id":"c","code":42,"app_name_ar":"ع","app_name_en":"E","support_phone":"1","contact_phone":"2",
             "primary_color":"#101010"})",
         R"({"id":"c","name":"","code":"42","slug":"","primary_color":"#101010","app_name_ar":"ع",
             "app_name_en":"E","logo_url":null,"secondary_color":null,"support_phone":"1","support_email":null,
             "custom_domain":null,"awb_prefix":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto brand = brandFromCompanyRecord(Json::parse(c.record));
        // Stops here on a mismatch, since the comparison below dereferences the expected text as
        // soon as there is a brand.
        ASSERT_EQ(brand.has_value(), c.expectedToJson.has_value());
        if (brand) {
            EXPECT_THAT(brand->toJson(), JsonIs(*c.expectedToJson));
        }
    }
    // The logo checks around this line belong together: logoUrl still holds "storage/l.png", while
    // toJson in the table above writes it as a full address.
    EXPECT_FALSE(brandFromCompanyRecord(std::nullopt));
    // The logo stays as received until the brand is read back.
    EXPECT_EQ(brandFromCompanyRecord(Json::parse(R"({"id":"c","code":"A","logo_url":"storage/l.png"})"))->logoUrl,
              "storage/l.png");
    // With a usable id and code, a value of the wrong kind is an error and not a missing brand.
    EXPECT_THROW(brandFromCompanyRecord(Json::parse(R"({"id":"c","code":"A","awb_prefix":7})")), TypeError);
}
