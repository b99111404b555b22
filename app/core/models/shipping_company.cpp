/*
 * Builds the company record from backend JSON or from a tenant brand, and writes it back to JSON.
 * Both builders pass the logo address through resolveBrandLogoUrl, so a record holds the same kind
 * of address whichever way it was made. Reading accepts two spellings of the region keys but
 * writing uses one, so a company read with "currency" is written with "currency_code".
 */
#include "core/models/shipping_company.h"

#include "core/models/brand_config.h"
#include "core/models/brand_logo_url.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

std::optional<QString> companyText(const Json& row, const char* key) { return optionalTextField(presentField(row, key), key); }

// The first key wins when it holds a value, as the older backend named the region keys apart.
std::optional<QString> companyRegionText(const Json& row, const char* key, const char* olderKey) {
    // The test is for a value, not for a non-empty one: an empty text held here still keeps the
    // older key from being read.
    if (std::optional<QString> text = companyText(row, key)) return text;
    return companyText(row, olderKey);
}

}  // namespace

ShippingCompany ShippingCompany::fromJson(const Json& row) {
    // Checked before the first key lookup, so an array or a bare text fails with one clear
    // message.
    if (!row.is_object()) throw TypeError(u"A shipping company must be an object"_s);
    ShippingCompany company;
    company.id = requiredTextField(presentField(row, "id"), "id");
    company.name = companyText(row, "name").value_or(QString());
    company.code = companyText(row, "code").value_or(QString());
    company.slug = companyText(row, "slug");
    company.logoUrl = resolveBrandLogoUrl(companyText(row, "logo_url"));
    company.contactPhone = companyText(row, "contact_phone");
    company.supportPhone = companyText(row, "support_phone");
    company.primaryColor = companyText(row, "primary_color").value_or(defaultPrimaryColor());
    // A company whose row does not state "is_active" counts as active, matching the field's
    // default.
    company.isActive = optionalBoolField(presentField(row, "is_active"), "is_active").value_or(true);
    // A missing date and one that cannot be read both leave createdAt empty; neither rejects the
    // row.
    if (const std::optional<QString> created = companyText(row, "created_at")) company.createdAt = readIsoDateTime(*created);
    company.currencyCode = companyRegionText(row, "currency_code", "currency");
    company.countryCode = companyRegionText(row, "country_code", "country");
    return company;
}

Json ShippingCompany::toJson() const {
    Json json = Json::object();
    json["id"] = id;
    json["name"] = name;
    json["code"] = code;
    json["slug"] = jsonOrNull(slug);
    json["logo_url"] = jsonOrNull(logoUrl);
    json["contact_phone"] = jsonOrNull(contactPhone);
    json["support_phone"] = jsonOrNull(supportPhone);
    json["primary_color"] = primaryColor;
    json["is_active"] = isActive;
    json["created_at"] = createdAt ? Json(isoDateTimeText(*createdAt)) : Json(nullptr);
    // Left out when unset, unlike the keys above, so a reader can't expect a null here.
    if (currencyCode) json["currency_code"] = *currencyCode;
    if (countryCode) json["country_code"] = *countryCode;
    return json;
}

ShippingCompany ShippingCompany::fromBrand(const BrandConfig& brand, const QString& profileCompanyId) {
    ShippingCompany company;
    // Trimming serves the test only: an id of blanks gives way to the profile's id, while " 7 " is
    // kept with its blanks. With no profile id passed, the result can be empty.
    company.id = brand.id.trimmed().isEmpty() ? profileCompanyId : brand.id;
    company.name = brand.name;
    company.code = brand.code;
    company.slug = brand.slug.isEmpty() ? std::nullopt : std::optional(brand.slug);
    company.logoUrl = resolveBrandLogoUrl(brand.logoUrl);
    company.contactPhone = brand.supportPhone;
    company.supportPhone = brand.supportPhone;
    company.primaryColor = brand.primaryColor;
    company.currencyCode = brand.currencyCode;
    company.countryCode = brand.countryCode;
    // isActive and createdAt are not taken from the brand, so the company is active and has no
    // creation time.
    return company;
}

}  // namespace tarvo
