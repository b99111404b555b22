/*
 * Checks the logo widgets and the rules behind them, from initials and fallback colours to
 * fetching, redirects and reduced motion. Tests that fetch run against fake backends and wait
 * until the logo's square settles on an image or its fallback. The theme in force and the
 * application's effect flag are global, so the tests that change them set them again at the end
 * for whatever runs next.
 */
#include "core/animations/app_motion.h"
#include "core/models/brand_config.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/brand_logo.h"
#include "core/widgets/brand/logo_square.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/brand/tenant_initials.h"
#include "support/loopback_image_fetcher.h"
#include "support/png_bytes.h"
#include "support/fake_backend.h"
#include "support/view_helpers.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace tarvo {
namespace {

using namespace std::chrono_literals;

// The code comes first: punctuation and spaces are dropped and the first two characters are put in
// upper case. A code of T, a hyphen and digits, in either case, gives way to the name's words if
// there are any.
TEST(TenantInitials, ComeFromTheCodeUnlessItIsAPlatformCodeOrEmpty) {
    struct Case {
        const char* name;
        std::optional<QString> code, tenantName;
        QString expected;
    };
    // " -x.7z " is reduced to x7z and gives X7. In "Nile & 2go Cargo" the "&" is skipped, so the
    // initials are N and 2. "T-5" with a blank name falls back to its own characters, T5. An
    // Arabic first word gives one letter, even with an English word after it.
    const Case cases[] = {
        {"platform code, three English words", "T-00042", "fast cargo express", "FC"},
        {"platform code in lower case", "t-9", "Nile Couriers", "NC"},
        {"letters, hyphen and digits", "ab-123", "Whatever Name", "AB"},
        {"punctuation dropped from the code", " -x.7z ", "Name", "X7"},
        {"empty code, Arabic first word before an English one", "", u"سريع Express"_s,
         u"س"_s},
        {"missing code, one English word", std::nullopt, "  nile  ", "N"},
        {"words not starting with a letter or digit are skipped", "", "Nile & 2go Cargo", "N2"},
        {"code of punctuation only counts as empty", "--", "Delta Line", "DL"},
        {"platform code without a name keeps its letters", "T-5", "   ", "T5"},
        {"both empty", "", "", ""},
        {"both missing", std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(tenantInitials(c.code, c.tenantName), c.expected) << c.name;
}

TEST(BrandLogo, FitsAWiderBoxAndTurnsWhiteOnlyOnDarkWhenAsked) {
    struct Case {
        bool narrow;
        int expectedWidth;
    };
    // At height 40 the widths match 1.1 times the height normally and 1.05 times when narrow.
    for (const Case& c : {Case{false, 44}, Case{true, 42}}) {
        BrandLogo logo(40);
        logo.setNarrow(c.narrow);
        EXPECT_EQ(logo.sizeHint(), QSize(c.expectedWidth, 40)) << c.narrow;
    }

    struct Look {
        bool whiteOnDark, dark, white;
    };
    // White needs both the request and a dark theme; either one alone keeps the normal colours.
    const Look looks[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const Look& look : looks) {
        setThemeInForce(look.dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        BrandLogo logo(48);
        logo.setWhiteOnDark(look.whiteOnDark);
        logo.resize(logo.sizeHint());
        EXPECT_EQ(logo.paintsWhite(), look.white);
        QImage image(logo.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // DrawChildren without the window background flag leaves the transparent fill in place, so
        // the opaque pixels belong to the mark itself.
        logo.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int opaque = 0, white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Edge pixels smoothed to partial transparency are left out; only fully opaque
                // ones must be pure white.
                if (pixel.alpha() < 255) continue;
                ++opaque;
                if (pixel.red() == 255 && pixel.green() == 255 && pixel.blue() == 255) ++white;
            }
        // Without this an empty picture would pass the white check below, as 0 equals 0.
        EXPECT_GT(opaque, 0);
        if (look.white) {
            EXPECT_EQ(white, opaque);
        }
    }
    setThemeInForce(AppTheme::lightTheme());
}

TEST(PublicTenantLogo, WithoutABrandShowsTheProductMark) {
    PublicTenantLogo logo(std::nullopt, 40);
    // With no brand there is no square, so code that calls square() has to allow for null.
    EXPECT_EQ(logo.square(), nullptr);
    EXPECT_EQ(findByKey<BrandLogo>(&logo, "brand_logo")->sizeHint(), QSize(44, 40));
}

TEST(PublicTenantLogo, FallbackLettersAndColourComeFromTheBrand) {
    struct Case {
        const char* name;
        QString code, brandName, colour, letters;
        quint32 expectedColour;
    };
    // "delta line" gives DE, the name's first two letters, not the word initials DL that
    // tenantInitials would give. A colour is accepted with or without "#" and gets full opacity;
    // "blue" cannot be read and gives 0xFF0F5E9C.
    const Case cases[] = {
        {"code as stored", "ab-1", "Alpha", "#112233", "AB", 0xFF112233},
        {"blank code gives the name", "  ", "delta line", "445566", "DE", 0xFF445566},
        {"bad colour gives the default blue", "x", "Name", "blue", "X", 0xFF0F5E9C},
        {"nothing to show gives the building", "", "", "#000000", "", 0xFF000000},
    };
    for (const Case& c : cases) {
        BrandConfig brand;
        brand.id = "b";
        brand.code = c.code;
        brand.name = c.brandName;
        brand.primaryColor = c.colour;
        PublicTenantLogo logo(brand, 48);
        ASSERT_NE(logo.square(), nullptr);
        EXPECT_EQ(logo.square()->look().letters, c.letters) << c.name;
        EXPECT_EQ(logo.square()->look().colour, c.expectedColour) << c.name;
        // No logo address is set, so the fallback must show at once, with no waiting.
        EXPECT_TRUE(logo.square()->showsFallback()) << c.name;
    }
}

TEST(PublicTenantLogo, ShowsTheLogoFetchedWithoutCredentialsAndFallsBackWhenItFails) {
    FakeBackend backend;
    backend.on("GET", "/logo.png").reply(FakeReply(200, pngBytes(Qt::red, QSize(80, 40)), "image/png"));
    // Status and content type both claim an image here, so only decoding the bytes can reveal the
    // failure.
    backend.on("GET", "/broken.png").reply(FakeReply(200, "not an image", "image/png"));
    backend.on("GET", "/missing.png").reply(404);
    struct Case {
        const char* path;
        bool image;
    };
    for (const Case& c : {Case{"/logo.png", true}, Case{"/broken.png", false}, Case{"/missing.png", false}}) {
        BrandConfig brand;
        brand.id = "b";
        brand.code = "NL";
        brand.logoUrl = backend.url(c.path).toString();
        PublicTenantLogo logo(brand, 48);
        // Either outcome ends the wait, so a wrong one is reported by the next check and not by
        // running out of time.
        ASSERT_TRUE(waitUntil([&] { return logo.square()->showsImage() || logo.square()->showsFallback(); }));
        EXPECT_EQ(logo.square()->showsImage(), c.image) << c.path;
        if (c.image) {
            EXPECT_EQ(logo.grab().toImage().pixelColor(24, 24), QColor(Qt::red));
        }
    }
    // Covers the requests for the broken and missing logos too, not just the one that succeeded.
    for (const RecordedRequest& request : backend.requests()) {
        EXPECT_FALSE(request.headers.contains("Authorization"));
        EXPECT_FALSE(request.headers.contains("X-Request-ID"));
    }
}

TEST(PublicTenantLogo, RedirectsAreFollowedOnlyWithinTheSameOrigin) {
    FakeBackend site;
    FakeBackend elsewhere;
    site.on("GET", "/logo.png").reply(FakeReply(200, pngBytes(Qt::red), "image/png"));
    // The other site would serve a valid image, so a fallback for "/away" can only come from
    // refusing the redirect.
    elsewhere.on("GET", "/logo.png").reply(FakeReply(200, pngBytes(Qt::red), "image/png"));
    site.on("GET", "/here").reply(FakeReply(302, {}, {}).withHeader("Location", site.url("/logo.png").toEncoded()));
    site.on("GET", "/away").reply(FakeReply(302, {}, {}).withHeader("Location", elsewhere.url("/logo.png").toEncoded()));
    struct Case {
        const char* path;
        bool image;
    };
    for (const Case& c : {Case{"/here", true}, Case{"/away", false}}) {
        BrandConfig brand;
        brand.id = "b";
        brand.code = "NL";
        brand.logoUrl = site.url(c.path).toString();
        PublicTenantLogo logo(brand, 48);
        ASSERT_TRUE(waitUntil([&] { return logo.square()->showsImage() || logo.square()->showsFallback(); }));
        EXPECT_EQ(logo.square()->showsImage(), c.image) << c.path;
    }
    // The refused target must not be contacted at all; discarding its answer would not be enough.
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST(PublicTenantLogo, AStoragePathBecomesAWebAddressAndIsFetched) {
    FakeBackend backend;
    backend.setDefaultReply(FakeReply(200, pngBytes(Qt::blue), "image/png"));
    // Notes each address it is asked for while the image comes from the backend, so the test can
    // check the https address without reaching a real host.
    LoopbackImageFetcher fetcher(backend.baseUrl());
    BrandConfig brand;
    brand.id = "b";
    brand.logoUrl = "storage/logos/nile.png";
    PublicTenantLogo logo(brand, 48, nullptr, &fetcher);
    ASSERT_TRUE(waitUntil([&] { return logo.square()->showsImage(); }));
    ASSERT_EQ(fetcher.asked.size(), 1);
    EXPECT_EQ(fetcher.asked[0].url.path(), "/storage/logos/nile.png");
    EXPECT_EQ(fetcher.asked[0].url.scheme(), "https");
}

TEST(AppMotion, ReducedMotionGivesZero) {
    QWidget view;
    // The flag belongs to the whole application. The checks use EXPECT, which carries on after a
    // failure, so the last line still restores it.
    const bool before = QApplication::isEffectEnabled(Qt::UI_General);
    QApplication::setEffectEnabled(Qt::UI_General, true);
    EXPECT_EQ(AppMotion::resolve(&view, 600ms), 600ms);
    QApplication::setEffectEnabled(Qt::UI_General, false);
    EXPECT_EQ(AppMotion::resolve(&view, 600ms), 0ms);
    // Effects are still off here: a null view skips the reduction and keeps the full duration.
    EXPECT_EQ(AppMotion::resolve(nullptr, 140ms), 140ms);
    QApplication::setEffectEnabled(Qt::UI_General, before);
}

}  // namespace
}  // namespace tarvo
