#pragma once

#include "core/widgets/status/app_status_kind.h"

#include <QtCore/QString>

namespace tarvo {

struct AppVersionModel;

// The releases page's texts made from data, in the interface language.

// "Full Suite" for "full" and any unknown variant, "Courier App", "Staff & Attendance App".
QString appVariantLabel(const QString& variant);
// The publish dialog's longer label of the full suite, else appVariantLabel.
QString appVariantDialogLabel(const QString& variant);
// The platform chip: any stored platform upper-cased; Windows info, Android success, anything else warning.
QString appPlatformChipText(const QString& platform);
AppStatusKind appPlatformChipKind(const QString& platform);
// "v1.4.0 · build 12".
QString appVersionLine(const AppVersionModel& release);
// "Are you sure you want to delete windows (Full Suite) release v1.4.0?".
QString appVersionDeleteMessage(const AppVersionModel& release);

}  // namespace tarvo
