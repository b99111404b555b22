#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

namespace tarvo {

// "Delivery in this zone usually completes within 2 days": the usual delivery time of an estimate in
// whole days (rounded up, 1 to 30); nothing unless the estimate holds a number under "median_hours".
std::optional<QString> deliveryEstimateLine(const Json& estimate);

// The cost lines of a quote's answer as the backend computed them, amounts formatted by `money`: one per
// fee greater than 0, the discount with a minus sign, then a line when custom merchant pricing applied.
QStringList quoteBreakdownLines(const Json& answer, const std::function<QString(double)>& money);

}  // namespace tarvo
