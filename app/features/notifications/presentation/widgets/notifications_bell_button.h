#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

class AppIconButton;
class PaintedArea;

// The top bar's notifications bell: hidden (taking no room) while notifications are off for the signed-in
// user; otherwise an outlined bell, filled with a count badge ("99+" from 100) while something is unread.
// Watching the unread count starts the center. A press opens the panel, with the outgoing-messages link
// when `showOutboxLink` is set. The button itself carries the key "notifications-bell".
class NotificationsBellButton : public ConsumerView {
    Q_OBJECT
public:
    explicit NotificationsBellButton(bool showOutboxLink, QWidget* parent = nullptr);

    int unreadCount() const { return unread_; }
    // The badge text: the count, "99+" from 100 on, empty at 0.
    static QString badgeText(int unread);

protected:
    void retranslateUi() override;

private:
    void refresh();

    bool showOutboxLink_;
    bool watchingCount_ = false;
    int unread_ = 0;
    AppIconButton* button_;
    PaintedArea* badge_;
};

}  // namespace tarvo
