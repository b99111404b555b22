/*
 * Passes each request on to AppCurrency with the language fixed at construction. That language is
 * not read again, so an object kept across a language switch goes on answering in the old one.
 */
#include "core/localization/app_currency_build_context.h"

#include "core/localization/app_currency.h"

namespace tarvo {

QString AppCurrencyBuildContext::formatMoney(double amount, const std::optional<QString>& currencyCode,
                                             bool fixedDecimals) const {
    return AppCurrency::format(amount, {.currencyCode = currencyCode, .fixedDecimals = fixedDecimals, .isEn = isEn_});
}

QString AppCurrencyBuildContext::currencyLabel(const std::optional<QString>& currencyCode) const {
    return AppCurrency::label(currencyCode, isEn_);
}

QString AppCurrencyBuildContext::currencyFullName() const { return AppCurrency::fullName(isEn_); }

}  // namespace tarvo
