#pragma once

#include "core/utils/json.h"

#include <QtCore/QDate>
#include <functional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;

// The dialogs of the advanced operations page, Arabic in both languages. Each sends through the
// operations controller with its button busy while its own request runs, so a second press sends
// nothing; a failure shows the friendly message and keeps what was typed.
using FollowUpToday = std::function<QDate()>;

// Records a delivery attempt on the shipment: the outcome ("failed" at first), a reason, the day of the
// next attempt (from today to 45 days ahead; none at first) and notes. Closes once it is recorded and
// says so.
QCoro::Task<> showDeliveryAttemptDialog(QWidget* context, ProviderContainer& container, Json shipment,
                                        FollowUpToday today);

// The shipment's delivery code: sends a code to the customer, or checks the code the customer gives
// (exactly as typed). It stays open after both. Staff are told that a code was sent, never the code.
QCoro::Task<> showDeliveryCodeDialog(QWidget* context, ProviderContainer& container, Json shipment);

// Assigns waiting shipments to couriers automatically: a zone (empty for all zones), how many (50 at
// first) and the route day (today at first, from 7 days back to 30 ahead). Closes once done and says
// how many were assigned.
QCoro::Task<> showAutoAssignDialog(QWidget* context, ProviderContainer& container, FollowUpToday today);

}  // namespace tarvo
