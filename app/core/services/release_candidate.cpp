/*
 * Reads single fields out of loosely typed release JSON, so that callers need not test types
 * themselves. Most readers go through text(), which treats a missing key, a null and a candidate
 * that is no object alike; isMandatory looks at the JSON value directly.
 */
#include "core/services/release_candidate.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/services/update_address_rule.h"

#include <QtCore/QDateTime>

namespace tarvo::release_candidate {

std::optional<QString> text(const Json& candidate, const char* key) {
    if (!candidate.is_object()) return std::nullopt;
    const auto found = candidate.find(key);
    if (found == candidate.end() || found->is_null()) return std::nullopt;
    return jsonText(*found);
}

std::optional<AppReleaseVersion> version(const Json& candidate) {
    // A missing version is passed as empty text, while a missing build stays distinct from an
    // empty one.
    return AppReleaseVersion::tryParse(text(candidate, "version").value_or(QString()), text(candidate, "build_number"));
}

QString downloadAddress(const Json& candidate) {
    const QString address = text(candidate, "download_url").value_or(QString()).trimmed();
    return isAllowedUpdateAddress(address) ? address : QString();
}

bool isMandatory(const Json& candidate) {
    if (!candidate.is_object()) return false;
    const auto found = candidate.find("is_mandatory");
    if (found == candidate.end()) return false;
    if (found->is_boolean()) return found->get<bool>();
    // 1 and 1.0 count, but 2 and the texts "1" and "true" do not.
    return found->is_number() && found->get<double>() == 1.0;
}

std::optional<qint64> createdAtMs(const Json& candidate) {
    const auto written = text(candidate, "created_at");
    if (!written) return std::nullopt;
    const QDateTime at = QDateTime::fromString(written->trimmed(), Qt::ISODateWithMs);
    if (!at.isValid()) return std::nullopt;
    // Milliseconds since the Unix epoch: "1970-01-01T00:00:01Z" gives 1000.
    return at.toMSecsSinceEpoch();
}

}  // namespace tarvo::release_candidate
