/*
 * Maps a tenant's status text to its label, its colour kind and the changes offered for it. The
 * texts are looked up at each call, so a result kept across a language change stays in the old
 * language.
 */
#include "features/platform/presentation/companies/company_status_rules.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

QString companyStatusLabel(const QString& status) {
    if (status == u"suspended"_s) return trText(u"معلقة"_s, u"Suspended"_s);
    if (status == u"deactivated"_s) return trText(u"ملغاة"_s, u"Deactivated"_s);
    return trText(u"مفعلة"_s, u"Active"_s);
}

AppStatusKind companyStatusKind(const QString& status) {
    if (status == u"suspended"_s) return AppStatusKind::warning;
    if (status == u"deactivated"_s) return AppStatusKind::danger;
    return AppStatusKind::success;
}

// Case matters: "Active" is not active here, although its label still reads as active.
bool companyStatusIsActive(const QString& status) { return status == u"active"_s; }

QString companyStatusDialogTitle(const QString& targetStatus) {
    if (targetStatus == u"suspended"_s) return trText(u"تعليق الشركة"_s, u"Suspend Company"_s);
    if (targetStatus == u"deactivated"_s) return trText(u"إلغاء تعاقد الشركة"_s, u"Deactivate Company Contract"_s);
    return trText(u"إعادة تفعيل الشركة"_s, u"Reactivate Company"_s);
}

// The status of each action is the target, not the current one. For an unknown text such as
// "archived" the label says Active and the kind is success, yet the one action offered is the
// change to "active".
QList<CompanyStatusAction> companyStatusActions(const QString& status) {
    if (companyStatusIsActive(status))
        return {{u"suspended"_s, trText(u"تعليق الشركة"_s, u"Suspend Company"_s), companyStatusDialogTitle(u"suspended"_s)},
                {u"deactivated"_s, trText(u"إلغاء التعاقد"_s, u"Deactivate Contract"_s),
                 companyStatusDialogTitle(u"deactivated"_s)}};
    return {{u"active"_s, trText(u"إعادة تفعيل الشركة"_s, u"Reactivate Company"_s), companyStatusDialogTitle(u"active"_s)}};
}

}  // namespace tarvo
