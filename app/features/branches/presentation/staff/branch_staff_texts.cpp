/*
 * Turns one staff member record into the Arabic strings of its card: the function, the kind of
 * membership and the dates it covers. The functions keep no state and only read the record. Both
 * date texts go through staffDay, so they share one format and one time zone.
 */
#include "features/branches/presentation/staff/branch_staff_texts.h"

#include "features/branches/data/models/branch_staff_member_item.h"

namespace tarvo {

namespace {

// The conversion comes before the date is taken: 22:30 UTC on 2025/03/07 reads 2025/03/08 on a
// machine at UTC+2.
QString staffDay(const QDateTime& moment) { return moment.toLocalTime().date().toString(u"yyyy/MM/dd"_s); }

}  // namespace

QString staffFunctionLabel(const BranchStaffMemberItem& member) {
    switch (member.assignmentFunction) {
    case BranchAssignmentFunction::manager: return u"مدير"_s;
    case BranchAssignmentFunction::helper: return u"مساعدة مؤقتة"_s;
    case BranchAssignmentFunction::viewer: return u"عرض فقط"_s;
    case BranchAssignmentFunction::operator_: break;
    }
    return u"تشغيل"_s;
}

QString staffMembershipLabel(const BranchStaffMemberItem& member) {
    // The primary flag wins over the function, so a primary helper is still labelled as primary.
    if (member.isPrimary) return u"عضوية أساسية"_s;
    return member.assignmentFunction == BranchAssignmentFunction::helper ? u"إسناد مؤقت"_s : u"عضوية ثانوية"_s;
}

QString staffStartText(const BranchStaffMemberItem& member) { return u"تاريخ البدء: "_s + staffDay(member.startedAt); }

QString staffHelpPeriodText(const BranchStaffMemberItem& member) {
    const QString start = u"الفترة: من "_s + staffDay(member.startedAt);
    return member.endedAt ? start + u" إلى "_s + staffDay(*member.endedAt) : start + u" (مفتوحة)"_s;
}

}  // namespace tarvo
