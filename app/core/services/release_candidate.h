#pragma once

#include "core/models/app_release_version.h"
#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Readers of one release candidate, a JSON object with "version", "build_number", "is_mandatory",
// "download_url", "release_notes", "created_at", "sha256" and "package_type". Selection and the final
// comparison read a candidate through these alone, so both see the same version and address.
namespace release_candidate {

// The value under `key` as text; nothing when absent or null (or the candidate is not an object).
std::optional<QString> text(const Json& candidate, const char* key);
// "version" with "build_number" as the build; a build written only in the version text ("1.2.50+96")
// counts when "build_number" is absent or not an integer.
std::optional<AppReleaseVersion> version(const Json& candidate);
// "download_url" trimmed; empty when absent or not an address updates may be fetched from.
QString downloadAddress(const Json& candidate);
// true or the number 1.
bool isMandatory(const Json& candidate);
// "created_at" when it reads as an ISO date-time.
std::optional<qint64> createdAtMs(const Json& candidate);

}  // namespace release_candidate

}  // namespace tarvo
