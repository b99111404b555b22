#pragma once

#include "features/notifications/presentation/providers/notifications_center_state.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <chrono>
#include <functional>
#include <memory>

class QVBoxLayout;

namespace tarvo {

class AppButton;
class AppErrorView;
class AppPageBody;
class AsyncValueFrame;
class NotificationsTicker;
class NotificationTile;
class TintedNotice;

// How the rows' time texts ("5 min ago") keep up while the panel is shown: the clock they count from, and
// the ticker that says when to count again. forThisProcess() gives the system clock and a Qt timer.
struct NotificationTimeRefresh {
    std::function<QDateTime()> now;
    std::function<std::unique_ptr<NotificationsTicker>()> makeTicker;
    std::chrono::milliseconds period = std::chrono::seconds(30);

    static NotificationTimeRefresh forThisProcess();
};

// The notifications list: a top row (title, "Mark all read", refresh), the partial-load strip, then the
// center's state (loading, error, empty, or the notifications) and, when asked, the link to the outgoing
// messages log. Opening it refreshes the center once. A tapped notification is marked read, the panel
// closes and its route, if any, opens over the current page. While the panel is shown, one ticker
// counts the rows' times again; a hidden panel does not tick.
class NotificationsPanel : public ConsumerView {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> close;
        std::function<void(const QString& route)> pushRoute;
    };

    NotificationsPanel(bool showOutboxLink, Actions actions,
                       NotificationTimeRefresh times = NotificationTimeRefresh::forThisProcess(),
                       QWidget* parent = nullptr);
    ~NotificationsPanel() override;

    // The page the body shows: "notifications-loading", "-error", "-empty" or "-list".
    QString shownPage() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshTimes();
    void showCenter(const AsyncValue<NotificationsCenterState>& center);
    void fillList(const NotificationsCenterState& state);
    void open(const AppNotification& notification);

    Actions actions_;
    NotificationTimeRefresh times_;
    std::unique_ptr<NotificationsTicker> timeTicker_;
    AppButton* markAll_;
    TintedNotice* partial_;
    QWidget* partialRoom_;
    AppErrorView* error_;
    AppPageBody* list_;
    AsyncValueFrame* body_ = nullptr;
    QVBoxLayout* rows_;
};

// Opens the panel over the window of `context`: at least 600 pixels wide, a raised card in the window's top
// end corner (64 below the top, 16 from the end edge, at most 400 wide and 75 % of the height); narrower,
// a sheet over the bottom 85 % of the window. A press outside it or Escape closes it. Returns the cover
// that holds the panel; it deletes itself when closed.
QWidget* showNotificationsPanel(QWidget* context, bool showOutboxLink);

}  // namespace tarvo
