#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

// "/courier-only": this build serves couriers only; the one way on is to sign out, after which the
// route guard opens the sign-in page.
class CourierAccessDeniedScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CourierAccessDeniedScreen(QWidget* parent = nullptr);
};

}  // namespace tarvo
