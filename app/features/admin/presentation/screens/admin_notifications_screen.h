#pragma once

#include "framework/state/consumer_view.h"

class QStackedWidget;
class QTabBar;

namespace tarvo {

class NotificationAlertsTab;
class NotificationOutboxTab;
class NotificationSetupTab;

// The notifications page ("/admin/notifications"): the notification outbox, the operational alerts and
// the channel set-up checklist on three tabs switched by tapping, the outbox first. The header's refresh
// or F5 read both lists again; the lists stay cached between visits until another user signs in.
class AdminNotificationsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminNotificationsScreen(QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    NotificationOutboxTab* outboxTab() const { return outbox_; }
    NotificationAlertsTab* alertsTab() const { return alerts_; }
    // Reads the outbox and the alerts again.
    void refreshAll();

protected:
    void retranslateUi() override;

private:
    QTabBar* tabs_;
    QStackedWidget* pages_;
    NotificationOutboxTab* outbox_;
    NotificationAlertsTab* alerts_;
    NotificationSetupTab* setup_;
};

}  // namespace tarvo
