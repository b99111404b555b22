#pragma once

#include "core/models/app_platform_release.h"

namespace tarvo {

// A mobile application of the product as the public apps page shows it.
struct MobileAppInfo {
    QString id;  // the build variant it is built from
    QString nameAr;
    QString nameEn;
    QString audienceBadgeAr;
    QString audienceBadgeEn;
    QString roleDescriptionAr;
    QString roleDescriptionEn;
    QString androidPackageId;
    QString iconAsset;
    AppPlatformRelease android;
    AppPlatformRelease ios;

    // The English text when English and not empty, else the Arabic one.
    QString localizedName(bool isEn) const;
    QString localizedAudienceBadge(bool isEn) const;
    QString localizedRoleDescription(bool isEn) const;

    // The download button's label, by how the Android release is distributed.
    QString localizedPrimaryCtaLabel(bool isEn) const;
    QString localizedAndroidStatusBadge(bool isEn) const;
    // The iOS applications are not out yet, whatever their release says.
    QString localizedIosStatusBadge(bool isEn) const;
};

}  // namespace tarvo
