/*
 * Supports the sorting of staff into company or branch scope: who may do it, which rows wait,
 * which scope is preselected and when saving is refused.
 */
#include "features/branches/data/models/staff_scope_triage.h"

namespace tarvo {

bool mayTriageStaffScope(const AsyncValue<std::optional<UserProfile>>& profile) {
    // Must precede the dereference below: a profile that is loading, failed or empty grants
    // nothing.
    if (profile.isLoading() || profile.hasError() || !profile.hasValue() || !profile.value()) return false;
    const UserRole role = profile.value()->role;
    return role == UserRole::admin || role == UserRole::platformOwner;
}

StaffScopeTriageRows splitStaffScopeTriage(const QList<StaffScopeReportEntry>& report) {
    StaffScopeTriageRows rows;
    for (const StaffScopeReportEntry& entry : report) {
        // Only "operation" rows without a scope wait; other roles count as done even when
        // unclassified. Both lists keep the report's order.
        if (entry.role == u"operation"_s && !entry.staffScope)
            rows.pending << entry;
        else
            rows.done << entry;
    }
    return rows;
}

bool staffScopeEntryHasBranch(const StaffScopeReportEntry& entry) {
    return entry.hubId.has_value() || entry.hasActivePrimaryMembership;
}

QString initialTriageScope(const StaffScopeReportEntry& entry) {
    // A missing or unknown suggestion falls to "company", which needs no branch to be saved.
    return entry.expectedScope == u"branch"_s ? u"branch"_s : u"company"_s;
}

std::optional<QString> staffScopeSaveRefusal(const StaffScopeReportEntry& entry, const QString& scope) {
    if (scope == u"branch"_s && !staffScopeEntryHasBranch(entry)) return u"نطاق الفرع يتطلب تعيين فرع صالح أولا."_s;
    return std::nullopt;
}

}  // namespace tarvo
