#pragma once

#include <QtCore/QString>

namespace tarvo {

struct BranchStaffMemberItem;

// The texts of a staff card that take its values (Arabic, shown in both languages); dates as
// yyyy/MM/dd in local time.

// "مدير", "تشغيل", "مساعدة مؤقتة" or "عرض فقط".
QString staffFunctionLabel(const BranchStaffMemberItem& member);
// "عضوية أساسية", "إسناد مؤقت" (a helper) or "عضوية ثانوية".
QString staffMembershipLabel(const BranchStaffMemberItem& member);
// "تاريخ البدء: 2025/03/07".
QString staffStartText(const BranchStaffMemberItem& member);
// "الفترة: من 2025/03/01 إلى 2025/03/08", or "... (مفتوحة)" without an end.
QString staffHelpPeriodText(const BranchStaffMemberItem& member);

}  // namespace tarvo
