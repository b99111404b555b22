#pragma once

#include <QtCore/QString>

namespace tarvo {

// The users page's texts that carry values, in the interface language.

// "Staff & Couriers (3)" / "الموظفين والمناديب (3)".
QString staffTabTitle(qsizetype count);
// "Merchants (2)" / "التجار (2)".
QString merchantsTabTitle(qsizetype count);
// The list's failure: "Error: " and the friendly message.
QString userListErrorText(const QString& friendly);
// The staff card's company line: name, " (", code, ")".
QString userCompanyLine(const QString& name, const QString& code);
// "Pickup Hub: " / "فرع الاستلام: " and the hub's name.
QString pickupHubLine(const QString& hubName);
// "CR: " and the registration, else "No Commercial Reg.".
QString commercialRegisterLine(const QString& register_);
// "Merchant: " / "التاجر: " and the name.
QString merchantNameLine(const QString& name);
// "Wallet Balance: " / "رصيد المحفظة: " and the formatted amount.
QString walletBalanceLine(const QString& amount);

}  // namespace tarvo
