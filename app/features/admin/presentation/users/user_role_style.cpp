/*
 * Turns a role code into the labels, chip kind and colour for its account by trying exact
 * comparisons in turn and returning at the first match.
 */
#include "features/admin/presentation/users/user_role_style.h"

#include "core/widgets/status/app_status_kind.h"

namespace tarvo {

namespace {

// The colours are written 0xAARRGGBB, so the leading FF makes them opaque.
constexpr quint32 cyan = 0xFF06B6D4;
constexpr quint32 blue = 0xFF2563EB;
constexpr quint32 sky = 0xFF0EA5E9;
constexpr quint32 slate = 0xFF475569;

}  // namespace

// The match is case-sensitive and does not trim, so "Admin" or an empty code reaches the last
// return. Both languages are returned together, which leaves the choice between them to the
// caller.
UserRoleStyle userRoleStyle(const QString& roleCode) {
    if (roleCode == u"platform_owner"_s) return {u"مالك المنصة"_s, u"Platform Owner"_s, AppStatusKind::accent, cyan};
    if (roleCode == u"admin"_s) return {u"مدير شركة"_s, u"Company Admin"_s, AppStatusKind::info, blue};
    if (roleCode == u"merchant"_s) return {u"تاجر"_s, u"Merchant"_s, AppStatusKind::info, blue};
    if (roleCode == u"courier"_s) return {u"مندوب توصيل"_s, u"Delivery Courier"_s, AppStatusKind::accent, cyan};
    if (roleCode == u"operation"_s) return {u"تشغيل العمليات"_s, u"Operations"_s, AppStatusKind::inTransit, sky};
    if (roleCode == u"hub_manager"_s) return {u"مدير فرع"_s, u"Hub Manager"_s, AppStatusKind::warning, slate};
    if (roleCode == u"customer_service"_s)
        return {u"خدمة عملاء"_s, u"Customer Support"_s, AppStatusKind::warning, slate};
    if (roleCode == u"finance"_s) return {u"المالية"_s, u"Finance"_s, AppStatusKind::neutral, slate};
    if (roleCode == u"employee"_s) return {u"موظف"_s, u"Employee"_s, AppStatusKind::neutral, slate};
    return {u"مستخدم"_s, u"User"_s, AppStatusKind::neutral, slate};
}

}  // namespace tarvo
