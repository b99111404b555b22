#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/price_numbers.h"
#include "features/branches/data/models/hub.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// "Numbers only" when the field holds something that is no number, or is blank while required.
QString priceFieldError(const QString& text, bool required);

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
