/*
 * Formats amounts through AppCurrency; the short overload looks up the currency and language at
 * each call, so a later call follows a change of either.
 */
#include "features/finance/presentation/shared/finance_money.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_locale_registry.h"

namespace tarvo {

QString financeMoney(const SupportedCurrency& currency, bool isEn, double amount) {
    return AppCurrency::format(amount, {.currencyCode = currency.code, .isEn = isEn});
}

QString financeMoney(double amount) {
    return financeMoney(AppCurrency::resolveCurrency(), AppLocaleRegistry::isEn(), amount);
}

}  // namespace tarvo
