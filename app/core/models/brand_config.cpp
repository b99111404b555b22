/*
 * Reads a company's JSON into a BrandConfig and writes it back, derives the colours and
 * application names to show, and compares brands by their look. fromJson fills the names and the
 * primary colour text with fallbacks, but colours stay as text and are parsed at each call of
 * primary() or secondary(). Equality and qHash cover the same fields and have to change together,
 * or equal brands could hash apart and be missed in a hash container.
 */
#include "core/models/brand_config.h"

#include "core/models/brand_logo_url.h"
#include "core/utils/json_optional_text.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QLocale>

namespace tarvo {

namespace {

Json textOrNull(const std::optional<QString>& text) { return text ? Json(*text) : Json(nullptr); }

bool isHexDigit(QChar c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// An absent value and an empty text are the same look.
QString orEmpty(const std::optional<QString>& text) { return text.value_or(QString()); }

}  // namespace

std::optional<BrandConfig> BrandConfig::fromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto id = json.find("id");
    // A numeric id is refused here, not converted, and the caller gets no brand instead of an
    // exception.
    if (id == json.end() || !id->is_string()) return std::nullopt;

    BrandConfig brand;
    brand.id = id->get<QString>();
    brand.name = optionalJsonText(json, "name").value_or(QString());
    brand.code = optionalJsonText(json, "code").value_or(QString());
    brand.slug = optionalJsonText(json, "slug").value_or(QString());
    // Only an absent colour is replaced here. A malformed one such as "blue" is kept as text and
    // gives way to the default later, in primary().
    brand.primaryColor = optionalJsonText(json, "primary_color").value_or(defaultPrimaryColor());
    // The name has to be read before these two lines, as it stands in for a missing application
    // name.
    brand.appNameAr = optionalJsonText(json, "app_name_ar").value_or(brand.name);
    brand.appNameEn = optionalJsonText(json, "app_name_en").value_or(brand.name);
    brand.logoUrl = resolveBrandLogoUrl(optionalJsonText(json, "logo_url"));
    brand.secondaryColor = optionalJsonText(json, "secondary_color");
    brand.supportPhone = optionalJsonText(json, "support_phone");
    brand.supportEmail = optionalJsonText(json, "support_email");
    brand.customDomain = optionalJsonText(json, "custom_domain");
    brand.awbPrefix = optionalJsonText(json, "awb_prefix");
    // Both spellings are read (and checked) even when the first one is present.
    const auto currencyCode = optionalJsonText(json, "currency_code");
    const auto currency = optionalJsonText(json, "currency");
    // The longer key wins when both are present. toJson writes only that one, so a code read from
    // "currency" is stored as "currency_code".
    brand.currencyCode = currencyCode ? currencyCode : currency;
    const auto countryCode = optionalJsonText(json, "country_code");
    const auto country = optionalJsonText(json, "country");
    brand.countryCode = countryCode ? countryCode : country;
    return brand;
}

Json BrandConfig::toJson() const {
    Json json = Json::object();
    json["id"] = id;
    json["name"] = name;
    json["code"] = code;
    json["slug"] = slug;
    json["primary_color"] = primaryColor;
    json["app_name_ar"] = appNameAr;
    json["app_name_en"] = appNameEn;
    // Resolved again because a brand from brandFromCompanyRecord still holds the address as
    // received; an address that is already absolute passes through unchanged.
    json["logo_url"] = textOrNull(resolveBrandLogoUrl(logoUrl));
    json["secondary_color"] = textOrNull(secondaryColor);
    json["support_phone"] = textOrNull(supportPhone);
    json["support_email"] = textOrNull(supportEmail);
    json["custom_domain"] = textOrNull(customDomain);
    json["awb_prefix"] = textOrNull(awbPrefix);
    if (currencyCode) json["currency_code"] = *currencyCode;
    if (countryCode) json["country_code"] = *countryCode;
    return json;
}

std::optional<quint32> BrandConfig::parseHex(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    QString digits = *text;
    if (digits.startsWith('#')) digits.remove(0, 1);
    // Counted after the "#" is gone, so the short form "#FFF" and forms with an alpha part are
    // refused.
    if (digits.size() != 6) return std::nullopt;
    for (const QChar c : digits)  // toUInt alone would take a sign, blanks or "0x"
        if (!isHexDigit(c)) return std::nullopt;
    // "#0F5E9C" leaves the digits 0F5E9C, and the FF put in the top byte makes 0xFF0F5E9C, which
    // is defaultPrimary.
    return 0xFF000000u | digits.toUInt(nullptr, 16);
}

quint32 BrandConfig::primary() const { return parseHex(primaryColor).value_or(defaultPrimary); }

quint32 BrandConfig::secondary() const {
    // An absent and a malformed secondary colour both fall through to the primary one, so this
    // gives a usable colour in every case.
    if (const auto colour = parseHex(secondaryColor)) return *colour;
    return primary();
}

// Languages other than English get the Arabic name. The result refers to a field of this brand and
// must not outlive it.
const QString& BrandConfig::appNameFor(const QLocale& locale) const {
    return locale.language() == QLocale::English ? appNameEn : appNameAr;
}

// Name, code, slug, support contacts and the label prefix are left out, so brands that differ only
// there are equal. For the domain and the two codes absent equals empty, while for the secondary
// colour and logo it does not.
bool operator==(const BrandConfig& a, const BrandConfig& b) {
    return a.id == b.id && a.primaryColor == b.primaryColor && a.appNameAr == b.appNameAr &&
           a.appNameEn == b.appNameEn && a.secondaryColor == b.secondaryColor && a.logoUrl == b.logoUrl &&
           orEmpty(a.customDomain) == orEmpty(b.customDomain) && orEmpty(a.currencyCode) == orEmpty(b.currencyCode) &&
           orEmpty(a.countryCode) == orEmpty(b.countryCode);
}

size_t qHash(const BrandConfig& brand, size_t seed) {
    // An absent optional hashes apart from an empty text, as they compare apart.
    const auto optional = [](const std::optional<QString>& text) { return text ? qHash(*text) + 1 : size_t(0); };
    // The last three fields go through orEmpty just as in operator==; hashing the bare optionals
    // could give two equal brands different hashes.
    return qHashMulti(seed, brand.id, brand.primaryColor, brand.appNameAr, brand.appNameEn,
                      optional(brand.secondaryColor), optional(brand.logoUrl), orEmpty(brand.customDomain),
                      orEmpty(brand.currencyCode), orEmpty(brand.countryCode));
}

}  // namespace tarvo
