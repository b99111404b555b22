/*
 * Builds a company summary from a backend record with two degrees of strictness. The id and the
 * descriptive texts throw on a wrong kind, while counters fall back to 0 and flags to false, so
 * one bad figure does not cost the whole record. parseCount does the work for the counters and is
 * public, so other code can read counts by the same rules.
 */
#include "features/platform/data/models/platform_company_summary.h"

#include "core/utils/finite_number.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

std::optional<QString> summaryText(const Json& json, const char* key) {
    return optionalTextField(presentField(json, key), key);
}

}  // namespace

qint64 PlatformCompanySummary::parseCount(const Json* value) {
    if (!value || value->is_null()) return 0;
    if (value->is_number_float()) return truncateToInteger(value->get<double>()).value_or(0);
    // Unsigned must be tested before the general integer case, which is also true for unsigned
    // values. The cap turns a count above the qint64 maximum into that maximum instead of a
    // negative number.
    if (value->is_number_unsigned()) return qint64(std::min<std::uint64_t>(value->get<std::uint64_t>(), INT64_MAX));
    if (value->is_number_integer()) return value->get<qint64>();
    const QString text = value->is_string() ? value->get<QString>() : QString::fromStdString(value->dump());
    bool ok = false;
    // The whole text must be an integer: "42" gives 42, while "12.5" or the dumped text of true
    // gives 0. The JSON number 12.5 takes the float branch above and gives 12.
    const qint64 number = text.toLongLong(&ok, 10);
    return ok ? number : 0;
}

PlatformCompanySummary PlatformCompanySummary::fromJson(const Json& json) {
    if (!json.is_object()) throw TypeError(u"A company summary must be an object"_s);
    PlatformCompanySummary summary;
    // A company_id that is present is the only one used: if it is not a text the record is
    // refused, without a second try with "id".
    const char* idKey = presentField(json, "company_id") ? "company_id" : "id";
    summary.companyId = requiredTextField(presentField(json, idKey), idKey);
    summary.name = summaryText(json, "name").value_or(QString());
    summary.code = summaryText(json, "code").value_or(QString());
    summary.slug = summaryText(json, "slug");
    summary.logoUrl = summaryText(json, "logo_url");
    summary.companyStatus = summaryText(json, "company_status").value_or(u"active"_s);
    summary.activeUsers = parseCount(presentField(json, "active_users"));
    summary.branches = parseCount(presentField(json, "branches"));
    summary.couriers = parseCount(presentField(json, "couriers"));
    summary.shipments30d = parseCount(presentField(json, "shipments_30d"));
    summary.hasActiveAdmin = isJsonTrue(presentField(json, "has_active_admin"));
    summary.linehaulSacks = isJsonTrue(presentField(json, "linehaul_sacks"));
    return summary;
}

}  // namespace tarvo
