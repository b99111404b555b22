#pragma once

#include "core/utils/json.h"
#include "features/branches/data/models/hub.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A price field's number: ASCII digits only (Arabic-Indic digits do not read), a sign, a decimal point
// and an exponent allowed, never infinite or NaN; nothing when blank or unreadable.
std::optional<double> readPriceField(const QString& text);
// "Numbers only" when the field holds something that is no number, or is blank while required.
QString priceFieldError(const QString& text, bool required);
// A loaded rule's value in the field: an integer without a point, a real with its decimals, a text as it
// is; `fallback` when missing or null.
QString priceFieldText(const Json& rule, const char* key, const QString& fallback);

// The hubs of the company in their order; every hub without a company.
QList<Hub> hubsOfCompany(const QList<Hub>& hubs, const std::optional<QString>& companyId);
// The agents offered: not inactive, and of the company when one is given.
QList<Json> offeredSalesAgents(const QList<Json>& agents, const std::optional<QString>& companyId);
// "full_name" ("-" when missing), then " - " and the phone when there is one.
QString salesAgentLabel(const Json& agent);

// The days the sales dates may be picked from: 1 January 2020 to today plus 3650 days.
QDate firstSalesDay();
QDate lastSalesDay(QDate today);
// The term of "Set a 3-month term": the start plus exactly 90 days.
QDate salesTermEnd(QDate start);

}  // namespace tarvo
