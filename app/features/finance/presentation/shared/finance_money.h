#pragma once

#include <QtCore/QString>

namespace tarvo {

struct SupportedCurrency;

// An amount as the money pages write it: grouped ASCII digits, the currency's decimals without
// trailing zeros, its short label, with the sign the backend gave it.
QString financeMoney(const SupportedCurrency& currency, bool isEn, double amount);
// In the company's currency and the interface language in force.
QString financeMoney(double amount);

}  // namespace tarvo
