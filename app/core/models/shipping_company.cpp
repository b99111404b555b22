#include "core/models/shipping_company.h"

#include "core/models/brand_config.h"
#include "core/models/brand_logo_url.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

std::optional<QString> companyTextField(const Json& row, const char* key, const char* fallbackKey = nullptr) {
    std::optional<QString> text = anyTextField(presentField(row, key));
    if (!text && fallbackKey) text = anyTextField(presentField(row, fallbackKey));
    return text;
}

}  // namespace

std::optional<ShippingCompany> ShippingCompany::fromJson(const Json& row) {
    if (!row.is_object()) return std::nullopt;
    const std::optional<QString> id = companyTextField(row, "id");
    if (!id || id->trimmed().isEmpty()) return std::nullopt;
    return ShippingCompany{.id = *id,
                           .name = companyTextField(row, "name").value_or(QString()),
                           .code = companyTextField(row, "code").value_or(QString()),
                           .slug = companyTextField(row, "slug"),
                           .logoUrl = resolveBrandLogoUrl(companyTextField(row, "logo_url")),
                           .countryCode = companyTextField(row, "country_code", "country"),
                           .currencyCode = companyTextField(row, "currency_code", "currency")};
}

ShippingCompany ShippingCompany::fromBrand(const BrandConfig& brand) {
    return {.id = brand.id,
            .name = brand.name,
            .code = brand.code,
            .slug = brand.slug.isEmpty() ? std::nullopt : std::optional(brand.slug),
            .logoUrl = resolveBrandLogoUrl(brand.logoUrl),
            .countryCode = brand.countryCode,
            .currencyCode = brand.currencyCode};
}

}  // namespace tarvo
