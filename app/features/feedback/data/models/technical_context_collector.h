#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A bug report's technical context: text keys to text values, in order.
using TechnicalContext = QList<QPair<QString, QString>>;

// What the operating system reports of itself.
struct OperatingSystemFacts {
    QString name;     // "windows" on Windows
    QString version;  // as the platform reports it
};
OperatingSystemFacts currentOperatingSystem();

// The technical context a bug report carries, and the cleaning that keeps secrets and unknown keys
// from leaving the device.
class TechnicalContextCollector {
public:
    static constexpr int maximumValueLength = 300;

    // "platform", "os", "os_version", "app_version" and "build_number" (when given), "route",
    // "screen_size" (rounded "1400x900", when given), "backend_mode" and "locale", cleaned.
    static TechnicalContext collect(std::optional<QString> appVersion, std::optional<int> buildNumber,
                                    std::optional<QSizeF> windowSize,
                                    const OperatingSystemFacts& system = currentOperatingSystem());

    // A new context of the allowed keys, trimmed and lower-cased: an entry goes when its key or its
    // value names a secret (token, password, auth, key, ... anywhere), when its key is not allowed, or
    // when its value is empty; values are cut to 300 characters; a later key replaces an earlier one.
    static TechnicalContext sanitize(const Json& entries);
    static TechnicalContext sanitize(const TechnicalContext& entries);

    static Json toJson(const TechnicalContext& context);
};

}  // namespace tarvo
