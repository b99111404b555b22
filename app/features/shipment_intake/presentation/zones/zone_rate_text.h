#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A weight as typed in the zone dialogs: trimmed, Arabic-Indic digits made ASCII, "٫" and "," read as the
// decimal point. Nothing when the rest is no finite number; Persian digits and inner blanks are not
// accepted. Rates are sums of money, read by parseTypedAmount.
std::optional<double> parseZoneWeight(const QString& text);
// A rate as the zone screens write it: whole numbers without decimals, others with exactly two.
QString zoneAmountText(double amount);

}  // namespace tarvo
