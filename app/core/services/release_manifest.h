#pragma once

#include "core/utils/json.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <optional>

namespace tarvo {

// The release manifest: {"apps": {variant: {"platforms": {"windows": release}}}} with the release's
// "url", "version", "build", "is_mandatory", "release_notes", "sha256" and "package_type", and the root's
// "release", "build", "release_notes" and "updated_at" standing in for what the release leaves out.

// The Windows release of `variant` (or, for "full" only, of "admin" when "full" has none) as a release
// candidate; nothing when an object is missing on the way or the address or version is missing or empty.
std::optional<Json> manifestCandidate(const Json& manifest, const QString& variant);

// The candidate of a manifest as it arrives (manifestCandidate); nothing when the body is not UTF-8 or
// not JSON, or nests deeper than outsideJsonDepthLimit.
std::optional<Json> manifestCandidateFromBody(const QByteArray& body, const QString& variant);

// Reads the manifest at `address` (https, or loopback http) within `limit`. Nothing on any failure: no
// address, a refused address, no answer in time, a status other than 200, text that is not UTF-8 or
// not JSON. Never throws.
QCoro::Task<std::optional<Json>> fetchManifestCandidate(QString address, QString variant,
                                                        std::chrono::milliseconds limit);

}  // namespace tarvo
