/*
 * Combines the platform's own tables of countries and currencies with the lists the app supports,
 * and formats the codes for display. The tables fix the order and come first; supported codes
 * outside them follow. The two tables are used differently: each country in its table is offered,
 * but a preferred currency is normally offered only when it is also supported. Lookups and labels
 * trim and upper-case the code they are given, so they accept it in loose form.
 */
#include "features/platform/data/models/platform_regions.h"

#include "core/localization/app_currency.h"
#include "core/localization/supported_country.h"
#include "core/localization/supported_currency.h"

namespace tarvo {

namespace {

struct PlatformCountry {
    const char16_t* code;
    const char16_t* en;
    const char16_t* ar;
    const char16_t* currency;
};

// Row order is the order in which the codes are offered. The last column is the country's default
// currency, and EU stands as an entry of its own with EUR.
const PlatformCountry platformCountries[] = {
    {u"EG", u"Egypt", u"مصر", u"EGP"},
    {u"SA", u"Saudi Arabia", u"المملكة العربية السعودية", u"SAR"},
    {u"AE", u"United Arab Emirates", u"الإمارات العربية المتحدة", u"AED"},
    {u"KW", u"Kuwait", u"الكويت", u"KWD"},
    {u"QA", u"Qatar", u"قطر", u"QAR"},
    {u"OM", u"Oman", u"سلطنة عمان", u"OMR"},
    {u"BH", u"Bahrain", u"البحرين", u"BHD"},
    {u"JO", u"Jordan", u"الأردن", u"JOD"},
    {u"IQ", u"Iraq", u"العراق", u"IQD"},
    {u"MA", u"Morocco", u"المغرب", u"MAD"},
    {u"TR", u"Turkey", u"تركيا", u"TRY"},
    {u"GB", u"United Kingdom", u"المملكة المتحدة", u"GBP"},
    {u"EU", u"European Union", u"الاتحاد الأوروبي", u"EUR"},
    {u"US", u"United States", u"الولايات المتحدة", u"USD"},
};

const char16_t* const preferredCurrencies[] = {u"EGP", u"SAR", u"AED", u"KWD", u"QAR", u"OMR", u"BHD",
                                               u"JOD", u"IQD", u"MAD", u"TRY", u"GBP", u"EUR", u"USD"};

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// code has no row.
const PlatformCountry* findPlatformCountry(const QString& code) {
    const QString wanted = code.trimmed().toUpper();
    for (const PlatformCountry& country : platformCountries)
        if (wanted == QString::fromUtf16(country.code)) return &country;
    return nullptr;
}

}  // namespace

QStringList platformSupportedCountryCodes() {
    QStringList codes;
    for (const PlatformCountry& country : platformCountries) codes << QString::fromUtf16(country.code);
    for (const SupportedCountry& country : supportedCountries()) {
        const QString code = country.code.toUpper();
        // Compared after upper-casing, so a supported "eg" does not add a second EG.
        if (!codes.contains(code)) codes << code;
    }
    return codes;
}

QStringList platformSupportedCurrencyCodes() {
    QStringList supported;
    for (const SupportedCurrency& currency : supportedCurrencies()) {
        const QString code = currency.code.toUpper();
        if (!supported.contains(code)) supported << code;
    }
    QStringList codes;
    for (const char16_t* preferred : preferredCurrencies) {
        const QString code = QString::fromUtf16(preferred);
        // With nothing supported, the preferred list is offered whole, so the choice is not empty.
        // With USD, SEK and EGP supported, the result is EGP, USD, SEK.
        if (supported.isEmpty() || supported.contains(code)) codes << code;
    }
    for (const QString& code : std::as_const(supported))
        if (!codes.contains(code)) codes << code;
    return codes;
}

QString platformDefaultCurrencyForCountry(const QString& code) {
    const PlatformCountry* country = findPlatformCountry(code);
    return country ? QString::fromUtf16(country->currency) : u"EGP"_s;
}

QString platformCountryLabel(const QString& code, bool isEn) {
    const QString wanted = code.trimmed().toUpper();
    const PlatformCountry* country = findPlatformCountry(wanted);
    // The trimmed, upper-cased code is returned rather than the input: " fr " has no row and gives
    // "FR".
    if (!country) return wanted;
    return QString::fromUtf16(isEn ? country->en : country->ar) + u" ("_s + wanted + u')';
}

QString platformCurrencyOptionLabel(const QString& code, bool isEn) {
    const QString wanted = code.trimmed().toUpper();
    const QString label = AppCurrency::label(wanted, isEn);
    // A label equal to the code adds nothing, so the code is not written twice.
    return label == wanted ? wanted : wanted + u" · "_s + label;
}

}  // namespace tarvo
