/*
 * Turns a user role into the Arabic or English name shown to the user, through a single switch
 * that returns from each case.
 */
#include "shell/frame/role_labels.h"

namespace tarvo {

QString roleLabel(UserRole role, bool english) {
    const auto pick = [english](const QString& ar, const QString& en) { return english ? en : ar; };
    switch (role) {
    case UserRole::platformOwner: return pick(u"صاحب المنصة"_s, u"Platform Owner"_s);
    case UserRole::merchant: return pick(u"تاجر"_s, u"Merchant"_s);
    case UserRole::courier: return pick(u"مندوب توصيل"_s, u"Delivery Courier"_s);
    case UserRole::admin: return pick(u"مدير النظام"_s, u"System Admin"_s);
    case UserRole::operation: return pick(u"موظف تشغيل"_s, u"Operations"_s);
    case UserRole::hubManager: return pick(u"مدير فرع"_s, u"Branch Manager"_s);
    case UserRole::customerService: return pick(u"خدمة العملاء"_s, u"Customer Support"_s);
    case UserRole::finance: return pick(u"المالية"_s, u"Finance"_s);
    case UserRole::employee: return pick(u"موظف"_s, u"Staff Member"_s);
    }
    // Reached only by a value outside the cases above, which yields a null string. Without a
    // default label, compilers can warn when a new role is not handled.
    return {};
}

}  // namespace tarvo
