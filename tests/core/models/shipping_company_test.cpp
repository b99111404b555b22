#include "core/models/shipping_company.h"

#include "core/models/brand_config.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

TEST(ShippingCompany, ARowNeedsAnIdAndReadsItsOtherFieldsTolerantly) {
    const struct Case {
        const char* name;
        const char* json;
        std::optional<ShippingCompany> company;
    } cases[] = {
        {"full row",
         R"({"id":"c-1","name":"Swift","code":"SWF","slug":"swift","logo_url":"https://cdn.example/l.png",
             "country_code":"SA","currency_code":"SAR"})",
         ShippingCompany{u"c-1"_s, u"Swift"_s, u"SWF"_s, u"swift"_s, u"https://cdn.example/l.png"_s, u"SA"_s, u"SAR"_s}},
        {"numeric id and the older keys", R"({"id":7,"country":"EG","currency":"EGP"})",
         ShippingCompany{u"7"_s, u""_s, u""_s, std::nullopt, std::nullopt, u"EG"_s, u"EGP"_s}},
        {"protocol-relative logo", R"({"id":"c","logo_url":"//cdn.example/l.png"})",
         ShippingCompany{.id = u"c"_s, .logoUrl = u"https://cdn.example/l.png"_s}},
        {"no id", R"({"name":"Swift"})", std::nullopt},
        {"blank id", R"({"id":"  "})", std::nullopt},
        {"not an object", R"(["c-1"])", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShippingCompany::fromJson(Json::parse(c.json)), c.company);
    }
}

TEST(ShippingCompany, ABrandDescribesItsCompany) {
    BrandConfig brand;
    brand.id = u"c-9"_s;
    brand.name = u"Nile Express"_s;
    brand.code = u"NILE"_s;
    brand.logoUrl = u"//cdn.example/nile.png"_s;
    brand.countryCode = u"EG"_s;
    const ShippingCompany company = ShippingCompany::fromBrand(brand);
    EXPECT_EQ(company.id, u"c-9"_s);
    EXPECT_EQ(company.name, u"Nile Express"_s);
    EXPECT_EQ(company.code, u"NILE"_s);
    EXPECT_EQ(company.slug, std::nullopt);
    EXPECT_EQ(company.logoUrl, u"https://cdn.example/nile.png"_s);
    EXPECT_EQ(company.countryCode, u"EG"_s);
}

}  // namespace
