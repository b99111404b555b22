#pragma once

#include "features/auth/data/models/user_profile.h"
#include "features/branches/data/models/staff_scope_report_entry.h"
#include "framework/state/async_value.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Whether the signed-in profile may classify staff scopes: only a loaded administrator or platform
// owner. Loading, a failed read and nobody signed in all keep the page closed, and the report is not
// read until this passes.
bool mayTriageStaffScope(const AsyncValue<std::optional<UserProfile>>& profile);

// The report split for the page, each in report order: operation users without a scope wait for
// classification; everybody else (other roles without a scope included) is done.
struct StaffScopeTriageRows {
    QList<StaffScopeReportEntry> pending;
    QList<StaffScopeReportEntry> done;
};
StaffScopeTriageRows splitStaffScopeTriage(const QList<StaffScopeReportEntry>& report);

// The classify dialog's rules for one entry: a branch scope needs a branch, either the entry's branch id
// or an active primary membership; the dialog starts on the scope the server expects.
bool staffScopeEntryHasBranch(const StaffScopeReportEntry& entry);
QString initialTriageScope(const StaffScopeReportEntry& entry);
// The message that stops a save before any request ("branch" without a branch), or none.
std::optional<QString> staffScopeSaveRefusal(const StaffScopeReportEntry& entry, const QString& scope);

}  // namespace tarvo
