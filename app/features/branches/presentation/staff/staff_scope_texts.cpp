#include "features/branches/presentation/staff/staff_scope_texts.h"

#include "features/branches/data/models/staff_scope_report_entry.h"

namespace tarvo {

QString staffScopeHeading(qsizetype pending, qsizetype done) {
    return u"مستني التصنيف: "_s + QString::number(pending) + u" · خلص: "_s + QString::number(done);
}

QString staffScopeRowSubtitle(const StaffScopeReportEntry& entry) {
    return u"الدور: "_s + entry.role + u" · الفرع: "_s + (entry.hubId ? QString::number(*entry.hubId) : u"بدون"_s) +
           u" · النطاق: "_s + entry.staffScope.value_or(u"غير مصنف (مسموح)"_s) + u" · الحالة: "_s + entry.triageStatus;
}

QString staffScopeDialogTitle(const StaffScopeReportEntry& entry) { return u"تصنيف النطاق · "_s + entry.fullName; }

QString staffScopeDialogSubtitle(bool hasBranch) {
    return hasBranch ? u"يوجد مرساة فرعية صالحة."_s
                     : u"الحساب ده مش على أي فرع. انقله لفرع أو اعمله مساعدة الأول، وبعدين حدد نطاق الفرع."_s;
}

QString staffScopeBranchChoice(bool hasBranch) { return hasBranch ? u"فرع"_s : u"فرع (لازم يكون على فرع الأول)"_s; }

}  // namespace tarvo
