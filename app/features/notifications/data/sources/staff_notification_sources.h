#pragma once

#include "core/utils/json.h"
#include "features/notifications/data/sources/notification_source.h"

#include <memory>

namespace tarvo {

// The sources of the back-office roles. Each polls one list and turns every row it keeps into one
// notification, in reply order, with its texts in the current language; they remember nothing.

// Pending merchant join requests of the company site ("mjoin:").
std::shared_ptr<NotificationSource> merchantJoinRequestsSource(NotificationSourceContext context);
// Pending courier join requests ("cjoin:"); rows of any other status are skipped.
std::shared_ptr<NotificationSource> courierJoinRequestsSource(NotificationSourceContext context);
// Pending customer requests ("creq:"), titled by their type.
std::shared_ptr<NotificationSource> customerRequestsSource(NotificationSourceContext context);
// Open complaints ("complaint:"), except those filed as customer requests.
std::shared_ptr<NotificationSource> openComplaintsSource(NotificationSourceContext context);

// The notifications of one answer of each list; `now` stands in for a row without a readable time.
QList<AppNotification> merchantJoinNotifications(const Json& answer, const QDateTime& now);
QList<AppNotification> courierJoinNotifications(const Json& answer, const QDateTime& now);
QList<AppNotification> customerRequestNotifications(const Json& answer, const QDateTime& now);
QList<AppNotification> openComplaintNotifications(const Json& answer, const QDateTime& now);

}  // namespace tarvo
