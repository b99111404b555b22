#include "core/localization/app_currency_build_context.h"

#include "core/localization/app_currency.h"

namespace tarvo {

QString AppCurrencyBuildContext::formatMoney(double amount, const std::optional<QString>& currencyCode,
                                             bool fixedDecimals) const {
    return AppCurrency::format(amount,
                               {.currencyCode = currencyCode, .fixedDecimals = fixedDecimals, .isEn = context_.isEn()});
}

QString AppCurrencyBuildContext::currencyLabel(const std::optional<QString>& currencyCode) const {
    return AppCurrency::label(currencyCode, context_.isEn());
}

QString AppCurrencyBuildContext::currencyFullName() const { return AppCurrency::fullName(context_.isEn()); }

}  // namespace tarvo
