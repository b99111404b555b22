#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct BrandConfig;

// A tenant shipping company, the one record of a company the whole program reads.
struct ShippingCompany {
    static QString defaultPrimaryColor() { return u"#0F5E9C"_s; }

    QString id;
    QString name;  // empty when the backend gave none
    QString code;  // empty when the backend gave none
    std::optional<QString> slug;
    std::optional<QString> logoUrl;  // already made absolute
    std::optional<QString> contactPhone;
    std::optional<QString> supportPhone;
    QString primaryColor = defaultPrimaryColor();
    bool isActive = true;
    std::optional<QDateTime> createdAt;
    std::optional<QString> currencyCode;
    std::optional<QString> countryCode;

    // Strict: "id" must be a text; the other texts text or null, "is_active" a boolean or null,
    // "created_at" a text (one that does not read as ISO 8601 is none). Any other kind throws TypeError
    // naming the key. The currency comes from "currency_code", else "currency"; the country from
    // "country_code", else "country". The logo address comes back resolved.
    static ShippingCompany fromJson(const Json& row);
    // The keys in a fixed order, absent ones as null, except the currency and country codes, which
    // appear only when set.
    Json toJson() const;
    // The company a tenant brand describes: the brand's id, or the profile's company id when the brand
    // has none; both phones from the brand's support phone; an empty slug is none.
    static ShippingCompany fromBrand(const BrandConfig& brand, const QString& profileCompanyId = QString());

    friend bool operator==(const ShippingCompany&, const ShippingCompany&) = default;
};

}  // namespace tarvo
