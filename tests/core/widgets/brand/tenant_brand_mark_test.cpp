/*
 * Checks which logo, letters and colour a tenant's mark takes from the signed-in company and the
 * brand. The rules are first tested as a plain function over a table, then through the widget,
 * which reads both records from providers. Each ProviderScope supplies the overrides and has to
 * exist before the mark that should see them. Images come through a fetcher that records the
 * addresses it was asked for.
 */
#include "core/providers/brand_providers.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_theme.h"
#include "core/widgets/brand/tenant_brand_mark.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "framework/state/root_container.h"
#include "support/fake_backend.h"
#include "support/loopback_image_fetcher.h"
#include "support/png_bytes.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

ShippingCompany company(QString code, QString name, std::optional<QString> logo = std::nullopt) {
    ShippingCompany c;
    c.id = "c1";
    c.code = std::move(code);
    c.name = std::move(name);
    c.logoUrl = std::move(logo);
    return c;
}

BrandConfig brand(QString code, QString name, QString colour, std::optional<QString> logo = std::nullopt) {
    BrandConfig b;
    b.id = "b1";
    b.code = std::move(code);
    b.name = std::move(name);
    b.primaryColor = std::move(colour);
    b.logoUrl = std::move(logo);
    return b;
}

// The theme is passed in, so this test neither reads nor changes the one in force.
TEST(TenantBrandMark, LookComesFromTheCompanyThenTheBrand) {
    const AppThemeData theme = AppTheme::lightTheme();
    const quint32 surface = theme.scheme.surface;
    struct Case {
        const char* name;
        std::optional<ShippingCompany> company;
        std::optional<BrandConfig> brand;
        QString logoUrl, letters;
        quint32 colour;
    };
    // Each field falls back separately. A blank company code yields to the brand's "XY-3", giving
    // XY, but an empty company name is not replaced by "Brand Name", so the last case has no
    // letters. "T-17" is a platform code, so the name's first two words give FC. The colour comes
    // from the brand, from the theme's primary without one, or is 0xFF0F5E9C for an unreadable
    // value. Expected colours go through readableOn because the mark adjusts them to the surface.
    const Case cases[] = {
        {"company storage path becomes a web address", company("NL", "Nile", "storage/logos/n.png"),
         brand("BR", "Brand", "#0E7490", "https://cdn.example/b.png"), "https://tarvo.app/storage/logos/n.png", "NL",
         AppColors::readableOn(0xFF0E7490, surface)},
        {"brand logo when the company has none", company("NL", "Nile"), brand("BR", "Brand", "#0E7490", "https://cdn.example/b.png"),
         "https://cdn.example/b.png", "NL", AppColors::readableOn(0xFF0E7490, surface)},
        {"blank company code gives the brand's", company("  ", "Delta"), brand("XY-3", "Brand", "#FACC15"), "", "XY",
         AppColors::readableOn(0xFFFACC15, surface)},
        {"platform code gives the name's words", company("T-17", "fast cargo express"), std::nullopt, "", "FC",
         AppColors::readableOn(theme.scheme.primary, surface)},
        {"no company: the brand's Arabic name", std::nullopt, brand("", u"سريع"_s, "bogus"), "",
         u"س"_s, AppColors::readableOn(0xFF0F5E9C, surface)},
        {"a company's empty name is kept", company("", ""), brand("", "Brand Name", "#0E7490"), "", "",
         AppColors::readableOn(0xFF0E7490, surface)},
    };
    for (const Case& c : cases) {
        const LogoSquare::Look look = tenantMarkLook(c.company, c.brand, theme);
        EXPECT_EQ(look.logoUrl, c.logoUrl) << c.name;
        EXPECT_EQ(look.letters, c.letters) << c.name;
        EXPECT_EQ(look.colour, c.colour) << c.name;
        // These two are the same whatever the company or brand.
        EXPECT_DOUBLE_EQ(look.fillOpacity, 0.16);
        EXPECT_DOUBLE_EQ(look.lettersScale, 0.3);
    }
}

TEST(TenantBrandMark, FollowsTheBrandInForceAndShowsTheResolvedLogo) {
    FakeBackend backend;
    backend.setDefaultReply(FakeReply(200, pngBytes(Qt::red), "image/png"));
    LoopbackImageFetcher fetcher(backend.baseUrl());
    // Only the brand is overridden here, so the mark has no company from this scope and must use
    // the brand's logo.
    ProviderScope scope({activeBrandProvider.overrideWithValue(
        std::optional<BrandConfig>(brand("AB", "Alpha", "#0E7490", "storage/logos/a.png")))});

    TenantBrandMark mark(48, 12, nullptr, &fetcher);
    ASSERT_TRUE(waitUntil([&] { return mark.square()->showsImage(); }));
    // One request shows that the logo was not fetched again while the mark settled. The address
    // checked next is the storage path made absolute.
    ASSERT_EQ(fetcher.asked.size(), 1);
    EXPECT_EQ(fetcher.asked[0].url.toString(), "https://tarvo.app/storage/logos/a.png");

    // The signed-in company without a web logo shows its initials instead.
    ProviderScope signedIn({activeBrandProvider.overrideWithValue(
                                std::optional<BrandConfig>(brand("AB", "Alpha", "#0E7490", "storage/logos/a.png"))),
                            currentShippingCompanyProvider.overrideWithValue(
                                std::optional<ShippingCompany>(company("ZZ-1", "Zed", "logo.png")))});
    // "ZZ-1" gives ZZ while the brand alone would give AB, so waiting for these letters proves
    // that the mark has seen the signed-in company.
    TenantBrandMark companyMark(48, 12, nullptr, &fetcher);
    ASSERT_TRUE(waitUntil([&] { return companyMark.square()->look().letters == u"ZZ"_s; }));
    EXPECT_TRUE(companyMark.square()->showsFallback());
}

}  // namespace
}  // namespace tarvo
