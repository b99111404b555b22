#pragma once

#include <QtCore/QString>

namespace tarvo {

struct StaffScopeReportEntry;

// The staff scope page's texts that carry data (Arabic, shown in both languages).

// "مستني التصنيف: 3 · خلص: 5".
QString staffScopeHeading(qsizetype pending, qsizetype done);
// Role, branch id ("بدون" without one), scope ("غير مصنف (مسموح)" without one) and triage status.
QString staffScopeRowSubtitle(const StaffScopeReportEntry& entry);
// The classify dialog's title and the line under it, which says whether a branch scope is possible.
QString staffScopeDialogTitle(const StaffScopeReportEntry& entry);
QString staffScopeDialogSubtitle(bool hasBranch);
// The branch choice of the dialog, which names what it needs when the person has no branch.
QString staffScopeBranchChoice(bool hasBranch);

}  // namespace tarvo
