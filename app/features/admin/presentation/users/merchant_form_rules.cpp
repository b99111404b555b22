/*
 * Stateless helpers behind a merchant form: they check price text, narrow hubs and sales agents to
 * a company, build an agent's label and work out the limits and term of sales dates. The current
 * day is passed in by the caller, so the results depend on the arguments and the language in use.
 */
#include "features/admin/presentation/users/merchant_form_rules.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

constexpr int salesTermDays = 90;
constexpr int salesPickerDaysAhead = 3650;

}  // namespace

QString priceFieldError(const QString& text, bool required) {
    // An optional field that is blank or holds only spaces is accepted here, before the number is
    // parsed.
    if (!required && text.trimmed().isEmpty()) return {};
    return readPriceField(text) ? QString() : trText(u"أرقام بس"_s, u"Numbers only"_s);
}

QList<Hub> hubsOfCompany(const QList<Hub>& hubs, const std::optional<QString>& companyId) {
    if (!companyId) return hubs;
    QList<Hub> narrowed;
    for (const Hub& hub : hubs) {
        if (hub.companyId == companyId) narrowed << hub;
    }
    return narrowed;
}

QList<Json> offeredSalesAgents(const QList<Json>& agents, const std::optional<QString>& companyId) {
    QList<Json> offered;
    for (const Json& agent : agents) {
        if (isJsonFalse(presentField(agent, "is_active"))) continue;
        // An agent row without a company text compares unequal to a given company and is left out.
        if (companyId && anyTextField(presentField(agent, "company_id")) != companyId) continue;
        offered << agent;
    }
    return offered;
}

QString salesAgentLabel(const Json& agent) {
    QString label = anyTextField(presentField(agent, "full_name")).value_or(u"-"_s);
    if (const std::optional<QString> phone = anyTextField(presentField(agent, "phone"))) label += u" - "_s + *phone;
    return label;
}

QDate firstSalesDay() { return QDate(2020, 1, 1); }

QDate lastSalesDay(QDate today) { return today.addDays(salesPickerDaysAhead); }

// Counts days, not calendar months: 1 January 2025 gives 1 April 2025, while 1 January 2024, in a
// leap year, gives 31 March.
QDate salesTermEnd(QDate start) { return start.addDays(salesTermDays); }

}  // namespace tarvo
