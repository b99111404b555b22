/*
 * Turns a branch's parity row and its assigned flag into the texts, icon and colour of a manager
 * banner. The status is settled first and picks the headline, detail, icon and tone through one
 * chain of comparisons. The chip is worked out afterwards from the assigned flag and the parity
 * row, so it does not follow the tone.
 */
#include "features/branches/presentation/shared/branch_manager_banner.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "features/branches/data/models/branch_manager_parity.h"

namespace tarvo {

BranchManagerBanner branchManagerBanner(const std::optional<BranchManagerParity>& parity, bool assigned) {
    BranchManagerBanner banner;
    // A parity row wins over the flag. Without one the status is ASSIGNED, which no comparison
    // below names and so reaches the `assigned` branch, or VACANT, which has its own.
    banner.status = parity ? parity->parityStatus : assigned ? u"ASSIGNED"_s : u"VACANT"_s;
    const QString& status = banner.status;
    // Fills the four fields that change together, so a branch can't set a headline and forget its
    // tone. It leaves status alone, which the reference above still reads.
    const auto set = [&banner](QString headline, QString detail, const char* icon, quint32 tone) {
        banner.headline = std::move(headline);
        banner.detail = std::move(detail);
        banner.icon = QString::fromLatin1(icon);
        banner.tone = tone;
    };
    if (status == u"MATCHED"_s) {
        set(trText(u"المدير الرسمي: مسند ومطابق للسياسة"_s, u"Official manager: assigned and compliant"_s),
            trText(u"تم التحقق من إسناد المدير الرسمي ومطابقة العضوية التشغيلية النشطة للفرع."_s,
                   u"The official manager assignment and the active branch membership were verified."_s),
            "verified", AppPalette::emerald500);
    } else if (status == u"VACANT"_s) {
        set(trText(u"الفرع شاغر (بدون مدير رسمي)"_s, u"The branch is vacant (no official manager)"_s),
            trText(u"مفيش مدير رسمي للفرع. تقدر تعينه من التعيينات."_s,
                   u"The branch has no official manager. You can appoint one from Assignments."_s),
            "warning", AppPalette::amber500);
    } else if (status == u"ROLE_MISMATCH"_s) {
        // This status can only come from a parity row, but the row may lack a role; the text then
        // says that the role is not set. The role is placed between the opening bracket in the
        // translated text and the closing one added after it.
        const QString role = parity && parity->managerRole ? *parity->managerRole : trText(u"غير محدد"_s, u"Not set"_s);
        set(trText(u"تنبيه: عدم تطابق الدور الوظيفي للمدير"_s, u"Warning: the manager's role does not match"_s),
            trText(u"الدور الوظيفي للمستخدم المسند كمدير ليس hub_manager ("_s,
                   u"The role of the user assigned as manager is not hub_manager ("_s) +
                role + u")."_s,
            "warning", AppPalette::amber500);
    } else if (status == u"NO_MEMBERSHIP"_s) {
        set(trText(u"تنبيه: لا توجد عضوية مدير نشطة للفرع"_s,
                   u"Warning: no active manager membership for the branch"_s),
            trText(u"المدير متسجل على الفرع، بس مش متسجل كعضو شغال فيه."_s,
                   u"The manager is set on the branch but is not an active member of it."_s),
            "warning", AppPalette::amber500);
    } else if (status == u"INACTIVE_PROFILE"_s) {
        set(trText(u"تنبيه: حساب المدير غير نشط أو معطل"_s, u"Warning: the manager account is inactive or disabled"_s),
            trText(u"حساب المدير الرسمي معطل في سجلات المستخدمين."_s,
                   u"The official manager's account is disabled in the user records."_s),
            "error", AppPalette::red500);
    } else if (status == u"CROSS_COMPANY"_s) {
        set(trText(u"تنبيه: المدير مسجل في شركة أخرى"_s, u"Warning: the manager belongs to another company"_s),
            trText(u"تعارض في سجلات الشركة بين الفرع وحساب المدير."_s,
                   u"The branch and the manager account disagree on the company."_s),
            "error", AppPalette::red500);
    } else if (status == u"PROFILE_MISSING"_s) {
        set(trText(u"تنبيه: ملف المدير غير موجود"_s, u"Warning: the manager profile does not exist"_s),
            trText(u"معرف المدير المسند غير مسجل في جدول الملفات الشخصية."_s,
                   u"The assigned manager id is not in the profiles table."_s),
            "error", AppPalette::red500);
    } else if (assigned) {
        set(trText(u"المدير الرسمي: مسند"_s, u"Official manager: assigned"_s),
            trText(u"حالة المطابقة: "_s, u"Parity status: "_s) + status, "badge", AppPalette::sky500);
    } else {
        set(trText(u"الفرع شاغر"_s, u"Branch vacant"_s), trText(u"حالة المطابقة: "_s, u"Parity status: "_s) + status,
            "warning", AppPalette::amber500);
    }
    // The flag is asked before the parity: an unassigned branch is marked vacant whatever the row
    // says. An assigned one is marked compliant only when a parity row exists and matches; with no
    // row it gets the warning chip, although its headline says assigned.
    if (!assigned)
        banner.chip = trText(u"شاغر"_s, u"Vacant"_s);
    else
        banner.chip =
            parity && parity->isMatched() ? trText(u"مطابق"_s, u"Compliant"_s) : trText(u"تنبيه"_s, u"Warning"_s);
    // Each path through the chain calls set once, and an unknown status is shown as it stands in
    // the detail, so a new status still gives a filled banner.
    return banner;
}

}  // namespace tarvo
