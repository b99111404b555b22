#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

// How long ago a notification happened, as of `now`: "Just now" under a minute (also for a time ahead),
// then whole minutes, hours, "Yesterday" and days, and the date (yyyy/MM/dd) from 7 days on. Arabic
// counts with the dual for two and the plural up to ten.
QString notificationTimeAgo(const QDateTime& time, bool english, const QDateTime& now = QDateTime::currentDateTime());

}  // namespace tarvo
