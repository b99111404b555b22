#pragma once

#include "framework/view/view.h"

namespace tarvo {

// The notifications page's third tab: the fixed checklist of the messaging set-up in three cards of
// label and selectable value lines.
class NotificationSetupTab : public View {
    Q_OBJECT
public:
    explicit NotificationSetupTab(QWidget* parent = nullptr);
};

}  // namespace tarvo
