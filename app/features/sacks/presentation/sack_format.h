#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

namespace tarvo {

// When a sack moved, short: day/month, the 12-hour time and its marker in the current language
// ("5/3 9:07 AM", "5/3 1:30 م"); "" for no time. No year and no seconds.
QString sackWhen(const std::optional<QDateTime>& time);

// A number of sacks in the current language, with ASCII digits: "1 sack", "2 sacks"; "شكارة واحدة",
// "شكارتين", "3 شكاير" up to 10, then "11 شكارة" (and "0 شكارة").
QString sackCount(qint64 count);

}  // namespace tarvo
