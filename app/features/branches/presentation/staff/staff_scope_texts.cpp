/*
 * Builds the strings of the staff scope page and its classify dialog, handing trText an Arabic and
 * an English wording for each label. The results are plain strings put together at the call, so
 * one already shown does not change by itself when the language does. Role, scope and triage
 * status are inserted as the entry holds them, without translation.
 */
#include "features/branches/presentation/staff/staff_scope_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/branches/data/models/staff_scope_report_entry.h"

namespace tarvo {

QString staffScopeHeading(qsizetype pending, qsizetype done) {
    return trText(u"مستني التصنيف: "_s, u"Awaiting classification: "_s) + QString::number(pending) +
           trText(u" · خلص: "_s, u" · done: "_s) + QString::number(done);
}

// An entry with role "clerk", hub 4, no scope and status "pending" gives "Role: clerk · Branch: 4
// · Scope: Unclassified (allowed) · Status: pending" in English.
QString staffScopeRowSubtitle(const StaffScopeReportEntry& entry) {
    return trText(u"الدور: "_s, u"Role: "_s) + entry.role + trText(u" · الفرع: "_s, u" · Branch: "_s) +
           (entry.hubId ? QString::number(*entry.hubId) : trText(u"بدون"_s, u"None"_s)) +
           trText(u" · النطاق: "_s, u" · Scope: "_s) +
           entry.staffScope.value_or(trText(u"غير مصنف (مسموح)"_s, u"Unclassified (allowed)"_s)) +
           trText(u" · الحالة: "_s, u" · Status: "_s) + entry.triageStatus;
}

QString staffScopeDialogTitle(const StaffScopeReportEntry& entry) {
    return trText(u"تصنيف النطاق · "_s, u"Classify scope · "_s) + entry.fullName;
}

QString staffScopeDialogSubtitle(bool hasBranch) {
    return hasBranch
               ? trText(u"يوجد مرساة فرعية صالحة."_s, u"A valid branch anchor exists."_s)
               : trText(
                     u"الحساب ده مش على أي فرع. انقله لفرع أو اعمله مساعدة الأول، وبعدين حدد نطاق الفرع."_s,
                     u"This account is on no branch. Move it to a branch or make it a helper first, then set the branch scope."_s);
}

// Pass the same flag as to staffScopeDialogSubtitle, so that the choice and the line under the
// title agree.
QString staffScopeBranchChoice(bool hasBranch) {
    return hasBranch ? trText(u"فرع"_s, u"Branch"_s)
                     : trText(u"فرع (لازم يكون على فرع الأول)"_s, u"Branch (must be on a branch first)"_s);
}

}  // namespace tarvo
