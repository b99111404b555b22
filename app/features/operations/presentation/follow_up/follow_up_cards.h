#pragma once

#include "core/utils/json.h"
#include "core/widgets/page_frame/card_frame.h"

#include <functional>

namespace tarvo {

class AppButton;

// The cards of the advanced operations page, one per backend row, read by key (see follow_up_texts.h).
// Arabic only, as the page is.

// A shipment that has not moved for a day: its tracking number, customer and status, phone and place,
// merchant and courier, the two actions ("تسجيل محاولة" records an attempt, "OTP" opens the delivery
// code) and its last change.
class DelayedShipmentCard : public CardFrame {
    Q_OBJECT
public:
    DelayedShipmentCard(const Json& shipment, std::function<void()> recordAttempt, std::function<void()> deliveryCode,
                        QWidget* parent = nullptr);
};

// A courier's route plan, closed at first: a tap opens its "رتب المسار" button and its stops, in the
// order the backend gives them. `optimize` gets the button, to mark it busy while the request runs.
class RoutePlanCard : public CardFrame {
    Q_OBJECT
public:
    RoutePlanCard(const Json& plan, std::function<void(AppButton*)> optimize, QWidget* parent = nullptr);
};

// A recorded delivery attempt: its number, shipment and outcome, courier, reason and next attempt, and
// when it was recorded.
class DeliveryAttemptCard : public CardFrame {
    Q_OBJECT
public:
    explicit DeliveryAttemptCard(const Json& attempt, QWidget* parent = nullptr);
};

}  // namespace tarvo
