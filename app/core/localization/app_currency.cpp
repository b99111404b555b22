/*
 * Turns currency and country codes into table rows and amounts into text. A code is cleaned,
 * looked up and, when no row matches, replaced by the Egyptian row; the formatting functions then
 * take symbol and decimals from that row. Rows are returned by value, so callers hold no pointer
 * into the tables.
 */
#include "core/localization/app_currency.h"

#include "core/localization/app_currency_registry.h"
#include "core/localization/app_locale_registry.h"

#include <QtCore/QLocale>


namespace tarvo {

namespace {

// Only an absent code takes the fallback. A blank one becomes an empty string and goes to the
// lookup as such.
QString cleanedCode(const std::optional<QString>& code, const QString& fallback) {
    return code.value_or(fallback).trimmed().toUpper();
}

// The amount with `digits` decimals under the en_US conventions, trailing zeros dropped unless fixed.
QString formatDigits(double amount, int digits, bool fixed) {
    // A fixed locale, so the system's settings don't change digits or separators.
    static const QLocale numbers(QLocale::English, QLocale::UnitedStates);
    QString text = numbers.toString(amount, 'f', digits);
    if (fixed || digits == 0) return text;
    // With two digits, 1234.5 comes as "1,234.50" and is cut to "1,234.5".
    const qsizetype point = text.lastIndexOf(u'.');
    if (point < 0) return text;
    qsizetype end = text.size();
    while (end > point + 1 && text.at(end - 1) == u'0') --end;
    // When only zeros followed the point, it goes too: "1,234.00" ends as "1,234".
    if (end == point + 1) end = point;
    text.truncate(end);
    return text;
}

}  // namespace

QString AppCurrency::formatNumber(double value, int decimals) { return formatDigits(value, decimals, false); }

SupportedCountry AppCurrency::resolveCountry(const std::optional<QString>& code) {
    const SupportedCountry* row = findSupportedCountry(cleanedCode(code, AppCurrencyRegistry::countryCode()));
    // The dereference relies on the table having an "EG" row.
    return row ? *row : *findSupportedCountry(u"EG"_s);
}

SupportedCurrency AppCurrency::resolveCurrency(const std::optional<QString>& code) {
    const SupportedCurrency* row = findSupportedCurrency(cleanedCode(code, AppCurrencyRegistry::currencyCode()));
    // Likewise, "EGP" must stay in the currency table.
    return row ? *row : *findSupportedCurrency(u"EGP"_s);
}

QString AppCurrency::format(double amount, const MoneyFormat& options) {
    const SupportedCurrency currency = resolveCurrency(options.currencyCode);
    const bool english = options.isEn.value_or(AppLocaleRegistry::isEn());
    // The decimals follow the resolved currency, so an unknown code is also rounded like the
    // Egyptian pound.
    return formatDigits(amount, currency.fractionDigits, options.fixedDecimals) + u' ' +
           (english ? currency.symbolLatin : currency.symbolAr);
}

QString AppCurrency::label(const std::optional<QString>& currencyCode, std::optional<bool> isEn) {
    const SupportedCurrency currency = resolveCurrency(currencyCode);
    return isEn.value_or(AppLocaleRegistry::isEn()) ? currency.symbolLatin : currency.symbolAr;
}

QString AppCurrency::fullName(bool isEn) {
    const SupportedCurrency currency = resolveCurrency();
    return isEn ? currency.nameEn : currency.nameAr;
}

}  // namespace tarvo
