#pragma once

#include "features/notifications/data/models/app_notification.h"
#include "framework/view/view.h"

#include <QtCore/QDateTime>
#include <functional>

class QLabel;

namespace tarvo {

class ThemedText;
enum class AppGlyph;

// One row of the notifications panel: the kind's icon in a round badge, the title and body (two lines
// each), the shipment status and how long ago. An unread row is tinted, its title heavier, with a dot at
// its end. A press calls `onOpen`. `now` is the clock the time text counts from (the system's when none).
class NotificationTile : public View {
    Q_OBJECT
public:
    NotificationTile(AppNotification notification, bool unread, std::function<void()> onOpen,
                     std::function<QDateTime()> now = {}, QWidget* parent = nullptr);

    const AppNotification& notification() const { return notification_; }
    bool isUnread() const { return unread_; }
    QString timeText() const;
    // Counts the time text again from the clock, as time passes.
    void refreshTime();

    // The icon and tone a kind is shown with.
    static AppGlyph glyphFor(AppNotificationKind kind);
    static quint32 toneFor(AppNotificationKind kind);

protected:
    void retranslateUi() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    AppNotification notification_;
    bool unread_;
    std::function<void()> onOpen_;
    std::function<QDateTime()> now_;
    ThemedText* time_;
};

}  // namespace tarvo
