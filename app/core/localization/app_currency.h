#pragma once

#include "core/localization/supported_country.h"
#include "core/localization/supported_currency.h"

#include <optional>

namespace tarvo {

// How an amount is shown. Without a currency code the registry's currency is used; without a
// language, the interface language.
struct MoneyFormat {
    std::optional<QString> currencyCode;
    bool fixedDecimals = false;  // always all the currency's decimals, else trailing zeros dropped
    std::optional<bool> isEn;
};

// The country and currency tables as the rest of the application reads them, and the money format.
// Unknown, blank or absent codes never fail: they give Egypt and the Egyptian pound.
class AppCurrency {
public:
    // The code (the registry's when none is given), trimmed and upper-cased, looked up.
    static SupportedCountry resolveCountry(const std::optional<QString>& code = std::nullopt);
    static SupportedCurrency resolveCurrency(const std::optional<QString>& code = std::nullopt);

    // "1,234.5 EGP" in English, "1,234.5 ج.م" in Arabic: ASCII digits and "," groups in both.
    static QString format(double amount, const MoneyFormat& options = {});
    // The Latin symbol in English, else the Arabic one.
    static QString label(const std::optional<QString>& currencyCode = std::nullopt,
                         std::optional<bool> isEn = std::nullopt);
    // The registry currency's name.
    static QString fullName(bool isEn);
    // A number alone under the same conventions ("1,234.5"): at most `decimals` decimals, trailing zeros
    // dropped.
    static QString formatNumber(double value, int decimals = 0);
};

}  // namespace tarvo
