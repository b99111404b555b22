#pragma once

#include "core/utils/json.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>

namespace tarvo {

// The changes of the notifications page: generating alerts, an alert's new status and marking an
// outbox entry. Each action returns its own outcome; a list is reloaded only after a success (both
// lists after generating, the alerts after a status change, the outbox after a mark).
class NotificationController : public Controller<> {
public:
    // The repository's answer ({"ok": true, "dispatched": true}; nothing is sent).
    QCoro::Task<ActionOutcome<Json>> runOperationalAlerts();
    // "resolved" resolves the alert; "acknowledged" and "ignored" acknowledge it.
    QCoro::Task<ActionOutcome<>> resolveOperationalAlert(QString alertId, QString status);
    QCoro::Task<ActionOutcome<>> markSent(QString entryId);
    QCoro::Task<ActionOutcome<>> markFailed(QString entryId);
};

extern const NotifierProvider<NotificationController> notificationControllerProvider;

}  // namespace tarvo
