/*
 * Turns a typed phone number into bare international digits. Signs of an international number,
 * "00" or "+", are looked for first; only a number without them is measured against the country's
 * local forms, and one that fits none comes back as plain digits.
 */
#include "core/utils/whatsapp_phone.h"

#include "core/localization/app_currency_registry.h"
#include "core/localization/supported_country.h"
#include "core/utils/localized_digits.h"

namespace tarvo {

namespace {

bool isEgyptianMobile(const QString& digits) { return digits.size() == 11 && digits.startsWith(u"01"); }

// A local number of the country with its dialling code in front; nothing when it does not look local.
std::optional<QString> withDialCode(const QString& digits, const QString& country) {
    const SupportedCountry* row = findSupportedCountry(country);
    if (!row || row->dialCode.isEmpty()) return std::nullopt;
    const QString& dial = row->dialCode;
    // Already international. With dial code 965, the eight digits 96512345 are short of 3 + 7 and
    // still count as local below.
    if (digits.startsWith(dial) && digits.size() >= dial.size() + 7) return digits;
    // The leading zero gives way to the code: with 966, 0512345678 becomes 966512345678.
    if (digits.startsWith(u'0') && digits.size() > 8) return dial + digits.sliced(1);
    const bool eightDigitCountry = country == u"KW" || country == u"QA" || country == u"BH" || country == u"OM";
    if (eightDigitCountry && digits.size() == 8) return dial + digits;
    const bool mobileFromFive = country == u"SA" || country == u"AE";
    if (mobileFromFive && digits.size() == 9 && digits.startsWith(u'5')) return dial + digits;
    return std::nullopt;
}

}  // namespace

QString formatWhatsAppPhone(const QString& text, const std::optional<QString>& countryCode) {
    const QString normalized = normalizeLocalizedDigits(text).trimmed();
    QString digits;
    for (const QChar c : normalized)
        if (c >= u'0' && c <= u'9') digits.append(c);
    if (digits.isEmpty()) return QString();
    if (digits.startsWith(u"00")) return digits.sliced(2);
    // The plus is looked for in the trimmed text, since the digits no longer hold it.
    if (normalized.startsWith(u'+')) return digits;

    const QString country = countryCode.value_or(AppCurrencyRegistry::countryCode()).trimmed().toUpper();
    if (isEgyptianMobile(digits) && (country == u"EG" || country.isEmpty())) return u"2"_s + digits;
    if (const auto international = withDialCode(digits, country)) return *international;
    // Reached only when the country has no dialling code, as otherwise the zero rule above takes
    // every such number.
    if (isEgyptianMobile(digits)) return u"2"_s + digits;
    return digits;
}

}  // namespace tarvo
