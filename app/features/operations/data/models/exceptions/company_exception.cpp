/*
 * Reads the company's open exceptions from JSON. The list parser drops entries it cannot identify
 * and hands the others to fromJson, which falls back field by field, so one odd value does not
 * lose the row.
 */
#include "features/operations/data/models/exceptions/company_exception.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/finite_number.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

QString textOr(const Json& row, const char* key, const QString& fallback) {
    return anyTextField(presentField(row, key)).value_or(fallback);
}

// Unreadable minutes stay absent instead of becoming 0, since 0 would read as a real limit: "30"
// gives 30, "soon" gives nothing.
std::optional<qint64> tolerantInteger(const Json& row, const char* key) {
    const Json* value = presentField(row, key);
    return value ? parseInteger(jsonText(*value)) : std::nullopt;
}

}  // namespace

CompanyException CompanyException::fromJson(const Json& row) {
    CompanyException exception;
    exception.alertId = textOr(row, "alert_id", {});
    exception.alertType = textOr(row, "alert_type", {});
    exception.title = textOr(row, "title", {});
    exception.body = textOr(row, "body", {});
    // The field's own initial value serves as fallback, so the default is stated only in the
    // struct.
    exception.severityDb = textOr(row, "severity_db", exception.severityDb);
    exception.slaMinutes = tolerantInteger(row, "sla_minutes");
    exception.remainingMinutes = tolerantInteger(row, "remaining_minutes");
    exception.severitySla = textOr(row, "severity_sla", exception.severitySla);
    const QString created = textOr(row, "created_at", {}).trimmed();
    if (!created.isEmpty()) exception.createdAt = readIsoDateTime(created);
    if (const Json* metadata = objectField(row, "metadata")) exception.metadata = *metadata;
    return exception;
}

QList<CompanyException> parseCompanyExceptionsRpcResponse(const Json& value) {
    QList<CompanyException> rows;
    if (!value.is_array()) return rows;
    for (const Json& row : value) {
        if (!row.is_object()) continue;
        // The id is tested in its text form, so a numeric id passes too.
        if (textOr(row, "alert_id", {}).trimmed().isEmpty()) continue;
        rows.append(CompanyException::fromJson(row));
    }
    return rows;
}

}  // namespace tarvo
