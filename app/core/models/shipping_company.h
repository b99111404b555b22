#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct BrandConfig;

// A tenant company as the shared blocks read it.
struct ShippingCompany {
    QString id;
    QString name;  // empty when the backend gave none
    QString code;  // empty when the backend gave none
    std::optional<QString> slug;
    std::optional<QString> logoUrl;  // already made absolute
    std::optional<QString> countryCode;
    std::optional<QString> currencyCode;

    // A company row: its id in any JSON form, the logo address resolved, the country under
    // "country_code" else "country" and the currency under "currency_code" else "currency". Nothing for
    // a row without an id.
    static std::optional<ShippingCompany> fromJson(const Json& row);
    // The company a brand describes.
    static ShippingCompany fromBrand(const BrandConfig& brand);

    friend bool operator==(const ShippingCompany&, const ShippingCompany&) = default;
};

}  // namespace tarvo
