#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A rate as typed in the zone dialogs: trimmed, Arabic-Indic digits made ASCII, "٫" and "," read as the
// decimal point (never as thousands: "1,500" is 1.5). Nothing when the rest is no finite number; Persian
// digits and inner blanks are not accepted.
std::optional<double> parseZoneAmount(const QString& text);
// A rate as the zone screens write it: whole numbers without decimals, others with exactly two.
QString zoneAmountText(double amount);

}  // namespace tarvo
