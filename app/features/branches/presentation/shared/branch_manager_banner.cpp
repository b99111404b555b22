#include "features/branches/presentation/shared/branch_manager_banner.h"

#include "core/theme/app_palette.h"
#include "features/branches/data/models/branch_manager_parity.h"

namespace tarvo {

BranchManagerBanner branchManagerBanner(const std::optional<BranchManagerParity>& parity, bool assigned) {
    BranchManagerBanner banner;
    banner.status = parity ? parity->parityStatus : assigned ? u"ASSIGNED"_s : u"VACANT"_s;
    const QString& status = banner.status;
    const auto set = [&banner](QString headline, QString detail, const char* icon, quint32 tone) {
        banner.headline = std::move(headline);
        banner.detail = std::move(detail);
        banner.icon = QString::fromLatin1(icon);
        banner.tone = tone;
    };
    if (status == u"MATCHED"_s) {
        set(u"المدير الرسمي: مسند ومطابق للسياسة"_s,
            u"تم التحقق من إسناد المدير الرسمي ومطابقة العضوية التشغيلية النشطة للفرع."_s, "verified",
            AppPalette::emerald500);
    } else if (status == u"VACANT"_s) {
        set(u"الفرع شاغر (بدون مدير رسمي)"_s, u"مفيش مدير رسمي للفرع. تقدر تعينه من التعيينات."_s, "warning",
            AppPalette::amber500);
    } else if (status == u"ROLE_MISMATCH"_s) {
        const QString role = parity && parity->managerRole ? *parity->managerRole : u"غير محدد"_s;
        set(u"تنبيه: عدم تطابق الدور الوظيفي للمدير"_s,
            u"الدور الوظيفي للمستخدم المسند كمدير ليس hub_manager ("_s + role + u")."_s, "warning",
            AppPalette::amber500);
    } else if (status == u"NO_MEMBERSHIP"_s) {
        set(u"تنبيه: لا توجد عضوية مدير نشطة للفرع"_s, u"المدير متسجل على الفرع، بس مش متسجل كعضو شغال فيه."_s,
            "warning", AppPalette::amber500);
    } else if (status == u"INACTIVE_PROFILE"_s) {
        set(u"تنبيه: حساب المدير غير نشط أو معطل"_s, u"حساب المدير الرسمي معطل في سجلات المستخدمين."_s, "error",
            AppPalette::red500);
    } else if (status == u"CROSS_COMPANY"_s) {
        set(u"تنبيه: المدير مسجل في شركة أخرى"_s, u"تعارض في سجلات الشركة بين الفرع وحساب المدير."_s, "error",
            AppPalette::red500);
    } else if (status == u"PROFILE_MISSING"_s) {
        set(u"تنبيه: ملف المدير غير موجود"_s, u"معرف المدير المسند غير مسجل في جدول الملفات الشخصية."_s, "error",
            AppPalette::red500);
    } else if (assigned) {
        set(u"المدير الرسمي: مسند"_s, u"حالة المطابقة: "_s + status, "badge", AppPalette::sky500);
    } else {
        set(u"الفرع شاغر"_s, u"حالة المطابقة: "_s + status, "warning", AppPalette::amber500);
    }
    if (!assigned)
        banner.chip = u"شاغر"_s;
    else
        banner.chip = parity && parity->isMatched() ? u"مطابق"_s : u"تنبيه"_s;
    return banner;
}

}  // namespace tarvo
