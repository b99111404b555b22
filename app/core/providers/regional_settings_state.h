#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

#include <optional>

namespace tarvo {

// The region overrides stored on this device: per company (keyed by company id or code) and device-wide.
struct RegionalSettingsState {
    QHash<QString, QString> currencyByCompany;
    QHash<QString, QString> countryByCompany;
    std::optional<QString> deviceCurrencyCode;
    std::optional<QString> deviceCountryCode;

    bool operator==(const RegionalSettingsState&) const = default;
};

}  // namespace tarvo
