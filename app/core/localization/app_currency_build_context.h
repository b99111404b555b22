#pragma once

#include "core/localization/app_locale_registry.h"

#include <optional>

#include <QtCore/QString>

namespace tarvo {

// Amounts and currency names as a view shows them: in the view's language, the interface language in
// force unless one is given.
class AppCurrencyBuildContext {
public:
    explicit AppCurrencyBuildContext(bool isEn = AppLocaleRegistry::isEn()) : isEn_(isEn) {}

    QString formatMoney(double amount, const std::optional<QString>& currencyCode = std::nullopt,
                        bool fixedDecimals = false) const;
    QString currencyLabel(const std::optional<QString>& currencyCode = std::nullopt) const;
    QString currencyFullName() const;

private:
    bool isEn_;
};

}  // namespace tarvo
