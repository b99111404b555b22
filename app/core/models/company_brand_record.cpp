/*
 * Builds a brand from a company record, with its own rules beside those of BrandConfig::fromJson.
 * The code, name, slug, primary colour and application names go through textForm, which converts
 * the value, while the other optional fields must already be texts.
 */
#include "core/models/company_brand_record.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/json_optional_text.h"

namespace tarvo {

namespace {

// The text form of a field; nothing when it is absent or null.
std::optional<QString> textForm(const Json& record, const char* key) {
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) return std::nullopt;
    return jsonText(*found);
}

}  // namespace

std::optional<BrandConfig> brandFromCompanyRecord(const std::optional<Json>& record) {
    if (!record || !record->is_object()) return std::nullopt;
    const auto id = record->find("id");
    if (id == record->end() || !id->is_string()) return std::nullopt;
    BrandConfig brand;
    brand.id = id->get<QString>();
    // Trimming serves only this test; the id is stored with its blanks, as received.
    if (brand.id.trimmed().isEmpty()) return std::nullopt;
    // " trv " becomes "TRV"; a missing or blank code becomes empty and ends the reading on the
    // next line.
    brand.code = textForm(*record, "code").value_or(QString()).trimmed().toUpper();
    if (brand.code.isEmpty()) return std::nullopt;
    brand.name = textForm(*record, "name").value_or(QString()).trimmed();
    brand.slug = textForm(*record, "slug").value_or(QString()).trimmed();
    brand.primaryColor = textForm(*record, "primary_color").value_or(BrandConfig::defaultPrimaryColor());
    brand.appNameAr = textForm(*record, "app_name_ar").value_or(brand.name);
    brand.appNameEn = textForm(*record, "app_name_en").value_or(brand.name);
    brand.logoUrl = optionalJsonText(*record, "logo_url");
    brand.secondaryColor = optionalJsonText(*record, "secondary_color");
    // Both phones are read before one is chosen, so a contact phone of the wrong kind throws even
    // when the support phone is present.
    const auto supportPhone = optionalJsonText(*record, "support_phone");
    const auto contactPhone = optionalJsonText(*record, "contact_phone");
    brand.supportPhone = supportPhone ? supportPhone : contactPhone;
    brand.supportEmail = optionalJsonText(*record, "support_email");
    brand.customDomain = optionalJsonText(*record, "custom_domain");
    brand.awbPrefix = optionalJsonText(*record, "awb_prefix");
    return brand;
}

}  // namespace tarvo
