/*
 * Builds the short lines of the users page that carry a value: fixed words are picked for the
 * interface language where a line has them, and the caller's count or text is joined on unchanged.
 */
#include "features/admin/presentation/users/user_management_texts.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

QString staffTabTitle(qsizetype count) {
    return trText(u"الموظفين والمناديب ("_s, u"Staff & Couriers ("_s) + QString::number(count) + u')';
}

QString merchantsTabTitle(qsizetype count) {
    return trText(u"التجار ("_s, u"Merchants ("_s) + QString::number(count) + u')';
}

QString userListErrorText(const QString& friendly) { return trText(u"خطأ"_s, u"Error"_s) + u": "_s + friendly; }

QString userCompanyLine(const QString& name, const QString& code) { return name + u" ("_s + code + u')'; }

QString pickupHubLine(const QString& hubName) { return trText(u"فرع الاستلام: "_s, u"Pickup Hub: "_s) + hubName; }

// Just the empty string counts as unregistered: "" gives "No Commercial Reg.", "12345" gives "CR:
// 12345", and a single blank still goes out after the prefix.
QString commercialRegisterLine(const QString& register_) {
    if (register_.isEmpty()) return trText(u"من غير سجل تجاري"_s, u"No Commercial Reg."_s);
    return trText(u"سجل تجاري: "_s, u"CR: "_s) + register_;
}

QString merchantNameLine(const QString& name) { return trText(u"التاجر: "_s, u"Merchant: "_s) + name; }

QString walletBalanceLine(const QString& amount) { return trText(u"رصيد المحفظة: "_s, u"Wallet Balance: "_s) + amount; }

}  // namespace tarvo
