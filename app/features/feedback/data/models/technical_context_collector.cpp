/*
 * Builds the technical context of a bug report and filters it. Gathered facts and entries supplied
 * by a caller both end in one filter, which takes each entry on its own and drops it, adds it or
 * overwrites the earlier entry of the same key. The result stays an ordered list of pairs until it
 * is turned into a JSON object for the request body.
 */
#include "features/feedback/data/models/technical_context_collector.h"

#include "core/config/backend_mode_config.h"
#include "core/localization/app_locale_registry.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/router/page_routes.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSysInfo>
#include <cmath>

namespace tarvo {

namespace {

// The pattern has no word boundaries, so harmless text can match too: "monkey" counts because it
// contains "key", "author" because it contains "auth".
bool namesASecret(const QString& text) {
    static const QRegularExpression sensitive(
        u"(token|secret|password|passwd|auth|cookie|session|jwt|key|credential|bearer)"_s,
        QRegularExpression::CaseInsensitiveOption);
    return sensitive.match(text).hasMatch();
}

// The comparison is exact and case-sensitive, so the key must already be trimmed and lower-cased.
bool isAllowedKey(const QString& key) {
    static const QStringList allowed{u"platform"_s,   u"os"_s,          u"os_version"_s, u"app_version"_s,
                                     u"build_number"_s, u"route"_s,     u"screen_size"_s, u"locale"_s,
                                     u"theme_mode"_s, u"backend_mode"_s, u"browser"_s,   u"user_agent"_s,
                                     u"device_model"_s};
    return allowed.contains(key);
}

void keep(TechnicalContext& context, const QString& rawKey, const QString& rawValue) {
    const QString key = rawKey.trimmed().toLower();
    if (namesASecret(key) || !isAllowedKey(key)) return;
    QString value = rawValue.trimmed();
    // The whole value is tested before the cut below, so a secret word that starts after character
    // 300 still drops the entry.
    if (value.isEmpty() || namesASecret(value)) return;
    if (value.size() > TechnicalContextCollector::maximumValueLength)
        value.truncate(TechnicalContextCollector::maximumValueLength);
    for (auto& entry : context)
        if (entry.first == key) {
            // The replaced entry keeps its place in the order; only its value changes. This also
            // keeps keys unique.
            entry.second = value;
            return;
        }
    context.append({key, value});
}

}  // namespace

OperatingSystemFacts currentOperatingSystem() {
#ifdef Q_OS_WIN
    const QString name = u"windows"_s;
#else
    const QString name = QSysInfo::productType();
#endif
    return {name, QSysInfo::productVersion()};
}

TechnicalContext TechnicalContextCollector::collect(std::optional<QString> appVersion, std::optional<int> buildNumber,
                                                    std::optional<QSizeF> windowSize,
                                                    const OperatingSystemFacts& system) {
    TechnicalContext raw{{u"platform"_s, system.name}, {u"os"_s, system.name}, {u"os_version"_s, system.version}};
    if (appVersion) raw.append({u"app_version"_s, *appVersion});
    if (buildNumber) raw.append({u"build_number"_s, QString::number(*buildNumber)});
    raw.append({u"route"_s, bugReportRoute()});
    // Rounds to whole units: a window of 1399.6 by 900.2 becomes "1400x900".
    if (windowSize)
        raw.append({u"screen_size"_s, u"%1x%2"_s.arg(std::llround(windowSize->width())).arg(std::llround(windowSize->height()))});
    raw.append({u"backend_mode"_s, BackendModeConfig::isLaravel() ? u"LARAVEL"_s : u"SUPABASE"_s});
    raw.append({u"locale"_s, AppLocaleRegistry::isEn() ? u"en"_s : u"ar"_s});
    // Gathered facts get no exemption: an empty system version, for example, loses its entry here.
    return sanitize(raw);
}

TechnicalContext TechnicalContextCollector::sanitize(const Json& entries) {
    TechnicalContext context;
    if (!entries.is_object()) return context;
    // Keys that differ only in case or outer spaces, such as "OS" and "os", are separate in the
    // JSON object but fall together here, and the last one visited wins.
    for (const auto& [key, value] : entries.items()) keep(context, QString::fromStdString(key), jsonText(value));
    return context;
}

TechnicalContext TechnicalContextCollector::sanitize(const TechnicalContext& entries) {
    TechnicalContext context;
    for (const auto& [key, value] : entries) keep(context, key, value);
    return context;
}

Json TechnicalContextCollector::toJson(const TechnicalContext& context) {
    // Starting from an object makes an empty context "{}" rather than null.
    Json object = Json::object();
    for (const auto& [key, value] : context) object[key.toStdString()] = value;
    return object;
}

}  // namespace tarvo
