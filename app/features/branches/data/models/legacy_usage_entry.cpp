/*
 * Parses one telemetry counter row, checking kinds strictly while giving absent values an empty
 * text or 0.
 */
#include "features/branches/data/models/legacy_usage_entry.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

LegacyUsageEntry LegacyUsageEntry::fromJson(const Json& row) {
    if (!row.is_object()) throw TypeError(u"a telemetry row must be an object"_s);
    // Read only for its TypeError; the entry does not keep the company.
    optionalTextField(presentField(row, "company_id"), "company_id");
    LegacyUsageEntry entry;
    entry.legacyAction = optionalTextField(presentField(row, "legacy_action"), "legacy_action").value_or(QString());
    entry.tableName = optionalTextField(presentField(row, "table_name"), "table_name").value_or(QString());
    // A fraction is cut, not rounded: 12.9 gives 12. Since absence also gives 0, the entry cannot
    // tell a missing counter from a zero one.
    entry.totalOccurrences =
        optionalTruncatedField(presentField(row, "total_occurrences"), "total_occurrences").value_or(0);
    entry.distinctRecords =
        optionalTruncatedField(presentField(row, "distinct_records"), "distinct_records").value_or(0);
    entry.distinctActors = optionalTruncatedField(presentField(row, "distinct_actors"), "distinct_actors").value_or(0);
    return entry;
}

}  // namespace tarvo
