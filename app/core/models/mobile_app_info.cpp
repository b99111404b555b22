/*
 * Chooses the Arabic or English wording for an application. Names and descriptions come from the
 * record through pick, while the button label and the Android badge come from fixed texts selected
 * by the status of the Android release. Neither switch has a default, which lets a compiler warn
 * when a new status is not handled.
 */
#include "core/models/mobile_app_info.h"


namespace tarvo {

namespace {

// The fallback works one way: an empty English text gives the Arabic one, but an empty Arabic text
// is returned as it is.
QString pick(bool isEn, const QString& ar, const QString& en) { return isEn && !en.isEmpty() ? en : ar; }

}  // namespace

QString MobileAppInfo::localizedName(bool isEn) const { return pick(isEn, nameAr, nameEn); }

QString MobileAppInfo::localizedAudienceBadge(bool isEn) const {
    return pick(isEn, audienceBadgeAr, audienceBadgeEn);
}

QString MobileAppInfo::localizedRoleDescription(bool isEn) const {
    return pick(isEn, roleDescriptionAr, roleDescriptionEn);
}

QString MobileAppInfo::localizedPrimaryCtaLabel(bool isEn) const {
    // Only the Android release is consulted; the iOS status has no influence on this label.
    switch (android.status) {
    case AppDistributionStatus::direct: return isEn ? u"Download APK"_s : u"تحميل APK"_s;
    case AppDistributionStatus::googlePlay: return isEn ? u"Get it on Google Play"_s : u"تثبيت من Google Play"_s;
    case AppDistributionStatus::appStore: return isEn ? u"Download on the App Store"_s : u"تثبيت من App Store"_s;
    case AppDistributionStatus::comingSoon: return isEn ? u"Coming Soon"_s : u"قريبا"_s;
    case AppDistributionStatus::unavailable: break;
    }
    // Reached by an unavailable release, and by a status value outside the enumeration.
    return isEn ? u"Currently Unavailable"_s : u"مش متاح دلوقتي"_s;
}

QString MobileAppInfo::localizedAndroidStatusBadge(bool isEn) const {
    switch (android.status) {
    case AppDistributionStatus::direct: return isEn ? u"Direct APK Available"_s : u"متاح للتحميل (APK)"_s;
    case AppDistributionStatus::googlePlay: return isEn ? u"Available on Google Play"_s : u"متاح على Google Play"_s;
    case AppDistributionStatus::comingSoon: return isEn ? u"Coming Soon on Google Play"_s : u"قريبا على Google Play"_s;
    case AppDistributionStatus::appStore: return isEn ? u"In Store Review"_s : u"تحت المراجعة"_s;
    case AppDistributionStatus::unavailable: break;
    }
    return isEn ? u"Unavailable"_s : u"غير متاح"_s;
}

QString MobileAppInfo::localizedIosStatusBadge(bool isEn) const {
    return isEn ? u"Coming Soon on App Store"_s : u"قريبا على App Store"_s;
}

}  // namespace tarvo
