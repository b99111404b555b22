#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

class QLocale;

namespace tarvo {

// A tenant company's identity and look. Equality covers only what changes the look (see operator==),
// so views that follow the brand rebuild only when it does.
struct BrandConfig {
    static constexpr quint32 defaultPrimary = 0xFF0F5E9C;
    static QString defaultPrimaryColor() { return u"#0F5E9C"_s; }

    QString id;
    QString name;
    QString code;
    QString slug;
    QString primaryColor = defaultPrimaryColor();
    QString appNameAr;
    QString appNameEn;
    std::optional<QString> logoUrl;
    std::optional<QString> secondaryColor;
    std::optional<QString> supportPhone;
    std::optional<QString> supportEmail;
    std::optional<QString> customDomain;
    std::optional<QString> awbPrefix;
    std::optional<QString> currencyCode;
    std::optional<QString> countryCode;

    // Nothing for a non-object or an object whose "id" is not a text. Any other key holds a text or null
    // (null counts as absent); another kind throws TypeError. The logo address comes back resolved.
    static std::optional<BrandConfig> fromJson(const Json& json);
    // Every key in a fixed order, absent optional ones as null, except the currency and country codes,
    // which appear only when present.
    Json toJson() const;

    // "#RRGGBB" or "RRGGBB" in either letter case as an opaque colour; any other form gives nothing.
    static std::optional<quint32> parseHex(const std::optional<QString>& text);

    quint32 primary() const;
    quint32 secondary() const;  // the secondary colour, else the primary colour text's, else the default
    const QString& appNameFor(const QLocale& locale) const;

    friend bool operator==(const BrandConfig& a, const BrandConfig& b);
};

size_t qHash(const BrandConfig& brand, size_t seed = 0);

}  // namespace tarvo
