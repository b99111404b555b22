#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// When a sack moved, short: day/month, the 12-hour time and its marker in the current language
// ("5/3 9:07 AM", "5/3 1:30 م"); "" for no time. No year and no seconds.
QString sackWhen(const std::optional<QDateTime>& time);

}  // namespace tarvo
