/*
 * Turns stored release data into the labels, chip kinds and messages shown by the card, the
 * publish dialog and the delete confirmation. The functions keep no state, and the translated
 * texts are chosen at the time of the call, so callers must ask again after a language change.
 */
#include "features/platform/presentation/versions/app_version_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/platform/data/models/app_version_model.h"

namespace tarvo {

// The match is exact and case-sensitive, so "Courier" would be labelled as the full suite.
QString appVariantLabel(const QString& variant) {
    if (variant == u"courier") return trText(u"تطبيق المندوب"_s, u"Courier App"_s);
    if (variant == u"employee") return trText(u"تطبيق الموظف والحضور"_s, u"Staff & Attendance App"_s);
    return trText(u"التطبيق الشامل"_s, u"Full Suite"_s);
}

// Only the English wording of the full suite differs from appVariantLabel; the Arabic text is the
// same.
QString appVariantDialogLabel(const QString& variant) {
    if (variant == u"courier" || variant == u"employee") return appVariantLabel(variant);
    return trText(u"التطبيق الشامل"_s, u"Full Enterprise Suite"_s);
}

QString appPlatformChipText(const QString& platform) { return platform.toUpper(); }

// Compared in lower case, so "Windows" and "windows" get the same kind.
AppStatusKind appPlatformChipKind(const QString& platform) {
    const QString lower = platform.toLower();
    if (lower == u"windows") return AppStatusKind::info;
    if (lower == u"android") return AppStatusKind::success;
    return AppStatusKind::warning;
}

QString appVersionLine(const AppVersionModel& release) {
    return u"v"_s + release.version + u" · build "_s + QString::number(release.buildNumber);
}

// The platform appears as stored, not upper-cased as on the chip.
QString appVersionDeleteMessage(const AppVersionModel& release) {
    const QString variant = appVariantLabel(release.appVariant);
    return trText(u"متأكد إنك عايز تمسح تحديث "_s + release.platform + u" ("_s + variant + u") إصدار "_s +
                      release.version + u"؟"_s,
                  u"Are you sure you want to delete "_s + release.platform + u" ("_s + variant + u") release v"_s +
                      release.version + u"?"_s);
}

}  // namespace tarvo
