/*
 * Holds the fixed list of mobile applications together with their download details. The version
 * and build constants feed the download folder and the file names, so a new release is announced
 * by changing those two, and every link follows. The list is built on the first call and shared by
 * all later ones.
 */
#include "core/models/mobile_app_catalogue.h"

#include "core/config/public_site.h"


namespace tarvo {

namespace {

// A deployment setting: the business application's Android identifier (the courier's adds ".courier").
const QString businessPackageId = u"app.tarvo.business"_s;
// The current release, the same on both platforms.
const QString releaseVersion = u"1.2.49"_s;
// Joined to the version with a hyphen in the folder, "1.2.49-92", but with a plus sign in file
// names, "1.2.49+92". The published files have to follow both forms.
constexpr int releaseBuild = 92;

QString androidDownload(const QString& fileName) {
    return PublicSite::baseUrl() + u"/downloads/android/%1-%2/"_s.arg(releaseVersion).arg(releaseBuild) + fileName;
}

// The direct download of one variant: the arm64 package, and the complete one for older devices.
AppPlatformRelease androidRelease(const QString& variant) {
    // For "courier" this gives "Tarvo-courier-1.2.49+92-arm64-v8a.apk", and the replacement below
    // turns it into "Tarvo-courier-1.2.49+92-Android.apk". The ending must be spelled alike in
    // both lines, or nothing is replaced and both links lead to the same file.
    const QString fileName = u"Tarvo-%1-%2+%3-arm64-v8a.apk"_s.arg(variant, releaseVersion).arg(releaseBuild);
    QString completeName = fileName;
    completeName.replace(u"-arm64-v8a.apk"_s, u"-Android.apk"_s);
    // The values are matched by position, so their order has to follow the fields of
    // AppPlatformRelease.
    return {AppDistributionStatus::direct, releaseVersion, releaseBuild, androidDownload(fileName), fileName,
            androidDownload(completeName)};
}

// Carries the shared version and build but empty texts for the links and file name, so there is
// nothing to download yet.
AppPlatformRelease iosRelease() { return {AppDistributionStatus::comingSoon, releaseVersion, releaseBuild, {}, {}, {}}; }

}  // namespace

const QList<MobileAppInfo>& mobileAppCatalogue() {
    // The site address is read while this list is built, so a later change of it does not reach
    // the links. A call from another file's static initialiser could come before the texts above
    // are constructed.
    static const QList<MobileAppInfo> catalogue{
        {
            .id = u"courier"_s,
            .nameAr = u"ترفو مندوب"_s,
            .nameEn = u"Tarvo Courier"_s,
            .audienceBadgeAr = u"مناديب التوصيل"_s,
            .audienceBadgeEn = u"Field Couriers"_s,
            .roleDescriptionAr =
                u"تطبيق المندوب في الشارع: يمسح الباركود، يأكد التسليم بكود العميل، يحصل كاش أو إنستاباي أو فودافون كاش، ويشتغل من غير نت."_s,
            .roleDescriptionEn =
                u"Last-mile field companion: barcode scanning, OTP delivery verification, hybrid COD collection, and offline queue."_s,
            .androidPackageId = businessPackageId + u".courier"_s,
            .iconAsset = u"assets/brand/app_icon_courier.png"_s,
            .android = androidRelease(u"courier"_s),
            .ios = iosRelease(),
        },
        {
            .id = u"full"_s,
            .nameAr = u"ترفو أعمال"_s,
            .nameEn = u"Tarvo Business"_s,
            .audienceBadgeAr = u"الإدارة والتشغيل والتجار"_s,
            .audienceBadgeEn = u"Admin, Operations & Merchants"_s,
            .roleDescriptionAr =
                u"تطبيق واحد لأصحاب شركات الشحن والتشغيل والتجار: الشحنات، الفروع والمناديب، تقفيل العهد، الفواتير، وربط المتاجر."_s,
            .roleDescriptionEn =
                u"Unified workspace for shipping admins, operations, and merchants: shipments, runsheets, hybrid settlements, invoices, and store sync."_s,
            .androidPackageId = businessPackageId,
            .iconAsset = u"assets/brand/app_icon_admin.png"_s,
            .android = androidRelease(u"full"_s),
            .ios = iosRelease(),
        },
    };
    return catalogue;
}

}  // namespace tarvo
