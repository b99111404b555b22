/*
 * Parses one staff row of the scope report, insisting on a profile id and filling in display
 * defaults for name and status.
 */
#include "features/branches/data/models/staff_scope_report_entry.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

StaffScopeReportEntry StaffScopeReportEntry::fromJson(const Json& row) {
    if (!row.is_object()) throw TypeError(u"a staff scope row must be an object"_s);
    // Read only for its TypeError; the value is dropped.
    optionalTextField(presentField(row, "company_id"), "company_id");
    StaffScopeReportEntry entry;
    entry.profileId = requiredTextField(presentField(row, "profile_id"), "profile_id");
    entry.fullName = optionalTextField(presentField(row, "full_name"), "full_name").value_or(u"—"_s);
    entry.role = optionalTextField(presentField(row, "role"), "role").value_or(QString());
    // Stays empty when absent instead of becoming 0, because later code tests has_value() to learn
    // whether a branch is set.
    entry.hubId = optionalTruncatedField(presentField(row, "hub_id"), "hub_id");
    entry.staffScope = optionalTextField(presentField(row, "staff_scope"), "staff_scope");
    entry.hasActivePrimaryMembership = isJsonTrue(presentField(row, "has_active_primary_membership"));
    // The default replaces only an absent status; an empty text is kept as it came.
    entry.triageStatus =
        optionalTextField(presentField(row, "triage_status"), "triage_status").value_or(u"UNCLASSIFIED"_s);
    entry.expectedScope = optionalTextField(presentField(row, "expected_scope"), "expected_scope");
    return entry;
}

}  // namespace tarvo
