#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A tenant company as the shared blocks read it.
struct ShippingCompany {
    QString id;
    QString name;  // empty when the backend gave none
    QString code;  // empty when the backend gave none
    std::optional<QString> slug;
    std::optional<QString> logoUrl;  // already made absolute
    std::optional<QString> countryCode;
    std::optional<QString> currencyCode;
};

}  // namespace tarvo
