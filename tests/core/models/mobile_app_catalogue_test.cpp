/*
 * Tests the built-in list of the two mobile applications and the labels derived from an entry.
 * Entries are found by position, the courier one first, so their order is part of what is checked.
 * Tests that change an entry work on their own copy. The boolean passed to the text methods picks
 * English when true and Arabic when false.
 */
#include "core/config/public_site.h"
#include "core/models/mobile_app_catalogue.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

// One release appears in three spellings: "1.2.49-92" in the download folder, "1.2.49+92" in the
// file names, and a separate version and build number. They have to change together, here and in
// the catalogue.
TEST(MobileAppCatalogue, HoldsTheCourierThenTheBusinessApplicationWithTheirPackages) {
    struct Expected {
        const char* id;
        const char* fileName;
        // This package is reached only through fullDownloadUrl; the fileName field holds the arm64
        // one.
        const char* completeName;
        const char* icon;
    };
    const Expected expected[] = {
        {"courier", "Tarvo-courier-1.2.49+92-arm64-v8a.apk", "Tarvo-courier-1.2.49+92-Android.apk",
         "assets/brand/app_icon_courier.png"},
        {"full", "Tarvo-full-1.2.49+92-arm64-v8a.apk", "Tarvo-full-1.2.49+92-Android.apk",
         "assets/brand/app_icon_admin.png"},
    };
    const auto& catalogue = mobileAppCatalogue();
    // Has to stop the test on a mismatch, because the loop and the checks after it index both
    // lists by position.
    ASSERT_EQ(catalogue.size(), std::size(expected));
    // Built from the configured site address, so the test holds whichever base is set.
    const QString folder = PublicSite::baseUrl() + u"/downloads/android/1.2.49-92/"_s;
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        const MobileAppInfo& app = catalogue[i];
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(app.id, QLatin1String(expected[i].id));
        EXPECT_EQ(app.iconAsset, QLatin1String(expected[i].icon));
        EXPECT_EQ(app.android.status, AppDistributionStatus::direct);
        EXPECT_EQ(app.android.version, u"1.2.49"_s);
        EXPECT_EQ(app.android.buildNumber, 92);
        EXPECT_EQ(app.android.fileName, QLatin1String(expected[i].fileName));
        EXPECT_EQ(app.android.downloadUrl, folder + QLatin1String(expected[i].fileName));
        EXPECT_EQ(app.android.fullDownloadUrl, folder + QLatin1String(expected[i].completeName));
        EXPECT_EQ(app.ios.status, AppDistributionStatus::comingSoon);
        EXPECT_EQ(app.ios.version, u"1.2.49"_s);
        EXPECT_EQ(app.ios.buildNumber, 92);
        // The iOS side carries the version and build but none of the three download fields, as
        // there is nothing to fetch yet.
        EXPECT_FALSE(app.ios.downloadUrl || app.ios.fileName || app.ios.fullDownloadUrl);
    }
    // Checks the relation between the two package ids: the courier's is the business one with
    // ".courier" added.
    EXPECT_EQ(catalogue[0].androidPackageId, catalogue[1].androidPackageId + u".courier"_s);
    EXPECT_EQ(catalogue[0].localizedName(false), u"ترفو مندوب"_s);
    EXPECT_EQ(catalogue[1].localizedAudienceBadge(true), u"Admin, Operations & Merchants"_s);
}

TEST(MobileAppCatalogue, TextsFallBackToArabicWhenTheEnglishOneIsEmpty) {
    MobileAppInfo app = mobileAppCatalogue().front();
    // Shows that the English text is used while it exists; without this, the loop below would also
    // pass if Arabic were returned every time. Only the first 19 characters are compared.
    EXPECT_EQ(app.localizedRoleDescription(true).left(19), u"Last-mile field com"_s);
    app.nameEn.clear();
    app.audienceBadgeEn.clear();
    app.roleDescriptionEn.clear();
    for (const bool isEn : {true, false}) {
        SCOPED_TRACE(isEn);
        EXPECT_EQ(app.localizedName(isEn), app.nameAr);
        EXPECT_EQ(app.localizedAudienceBadge(isEn), app.audienceBadgeAr);
        EXPECT_EQ(app.localizedRoleDescription(isEn), app.roleDescriptionAr);
    }
}

// Both platforms get the same status in each case, so the Android badge must follow it while the
// iOS badge must keep one text throughout. An Android side marked appStore reads as being in
// review.
TEST(MobileAppCatalogue, LabelsFollowTheDistributionStatusAndIosIsAlwaysComingSoon) {
    struct Case {
        AppDistributionStatus status;
        const char* text;
        QString ctaEn;
        QString ctaAr;
        QString androidEn;
        QString androidAr;
    };
    const Case cases[] = {
        {AppDistributionStatus::direct, "AppDistributionStatus.direct", u"Download APK"_s, u"تحميل APK"_s,
         u"Direct APK Available"_s, u"متاح للتحميل (APK)"_s},
        {AppDistributionStatus::googlePlay, "AppDistributionStatus.googlePlay", u"Get it on Google Play"_s,
         u"تثبيت من Google Play"_s, u"Available on Google Play"_s, u"متاح على Google Play"_s},
        {AppDistributionStatus::appStore, "AppDistributionStatus.appStore", u"Download on the App Store"_s,
         u"تثبيت من App Store"_s, u"In Store Review"_s, u"تحت المراجعة"_s},
        {AppDistributionStatus::comingSoon, "AppDistributionStatus.comingSoon", u"Coming Soon"_s, u"قريبا"_s,
         u"Coming Soon on Google Play"_s, u"قريبا على Google Play"_s},
        {AppDistributionStatus::unavailable, "AppDistributionStatus.unavailable", u"Currently Unavailable"_s,
         u"مش متاح دلوقتي"_s, u"Unavailable"_s, u"غير متاح"_s},
    };
    MobileAppInfo app = mobileAppCatalogue().back();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(appDistributionStatusText(c.status), QLatin1String(c.text));
        app.android.status = c.status;
        app.ios.status = c.status;
        EXPECT_EQ(app.localizedPrimaryCtaLabel(true), c.ctaEn);
        EXPECT_EQ(app.localizedPrimaryCtaLabel(false), c.ctaAr);
        EXPECT_EQ(app.localizedAndroidStatusBadge(true), c.androidEn);
        EXPECT_EQ(app.localizedAndroidStatusBadge(false), c.androidAr);
        EXPECT_EQ(app.localizedIosStatusBadge(true), u"Coming Soon on App Store"_s);
        EXPECT_EQ(app.localizedIosStatusBadge(false), u"قريبا على App Store"_s);
    }
}
