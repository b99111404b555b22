#pragma once

#include "core/models/shipping_company.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What the company detail page shows, derived from the detail answer on every build.
struct CompanyDetailValues {
    Json company = Json::object();
    Json counts = Json::object();
    std::optional<Json> linehaul;  // only when "linehaul" is an object
    Json messages = Json::object();
    QString status;
    QString code;
    QString country;
    QString currency;
};

// The region comes first from this page's choice, then the region kept on this device (by id, then by
// code), the detail's codes, the matching company of the loaded list, and last "EG" and its currency.
CompanyDetailValues companyDetailValues(const Json& detail, const QString& companyId,
                                        const std::optional<QString>& chosenCountry,
                                        const std::optional<QString>& chosenCurrency,
                                        const std::optional<QList<ShippingCompany>>& companies);

// A value of the detail as text: its text, a number's digits, "true"/"false"; empty when missing.
QString detailText(const Json& object, const char* key);
// A count of the detail, "0" when missing.
QString detailCount(const Json& object, const char* key);
// "-" for none; a date-time in local time as "yyyy-MM-dd HH:mm"; any other value as its text.
QString formatDetailTime(const Json* value);

}  // namespace tarvo
