#pragma once

#include "core/models/mobile_app_info.h"

#include <QtCore/QString>

namespace tarvo {

// The apps page's arrangement by the window's width: one card under another under 750, two columns
// from 750, three from 1200.
int appsGridColumns(int windowWidth);

// "v1.2.49 (Build 92)" / "v1.2.49 (بناء 92)".
QString appsReleaseChip(const AppPlatformRelease& release);
// "Copied download link for " + the name in the interface language.
QString appsCopiedLinkMessage(const MobileAppInfo& app);
// The guide's fourth line: the first four bytes of the signing certificate's SHA-256 fingerprint as
// upper-case hexadecimal pairs joined by colons, then ":...)". The fingerprint may be written with or
// without colons; fewer than four bytes are shown as they are, and with none only the dots stand.
QString appsCertificateLine(const QString& fingerprint);

}  // namespace tarvo
