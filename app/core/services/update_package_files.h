#pragma once

#include <QtCore/QString>
#include <optional>

class QUrl;

namespace tarvo {

// The part of every update file name that names the release: the version text (or "latest") with any
// character other than ASCII letters, digits, ".", "_" and "-" replaced by "_", then "_b" and the build
// (0 when none). Nothing in it can end a quoted path or reach another folder.
QString updateVersionSuffix(const std::optional<QString>& version, const std::optional<int>& build);

// "zip" when the address's path ends in ".zip" (any case) or the release says "portable_zip", else "exe".
QString updatePackageExtension(const QUrl& address, const std::optional<QString>& packageKind);

// What the first bytes of a downloaded package say it is: "MZ" a Windows program, "PK" a zip archive.
enum class UpdatePackageKind { windowsProgram, zipArchive };
std::optional<UpdatePackageKind> updatePackageKindOf(const QByteArray& head);

}  // namespace tarvo
