#pragma once

#include "core/localization/app_localization_context.h"

#include <optional>

#include <QtCore/QString>

namespace tarvo {

// Amounts and currency names as a view shows them: in the view's language.
class AppCurrencyBuildContext {
public:
    explicit AppCurrencyBuildContext(const AppLocalizationContext& context = AppLocalizationContext())
        : context_(context) {}

    QString formatMoney(double amount, const std::optional<QString>& currencyCode = std::nullopt,
                        bool fixedDecimals = false) const;
    QString currencyLabel(const std::optional<QString>& currencyCode = std::nullopt) const;
    QString currencyFullName() const;

private:
    AppLocalizationContext context_;
};

}  // namespace tarvo
