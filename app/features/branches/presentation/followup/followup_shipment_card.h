#pragma once

#include "core/utils/json.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

// One shipment of a followed branch: tracking number, customer line and the manifest it travels on at
// the start; its status chip and creation day at the end. The whole card opens the shipment.
class FollowupShipmentCard : public View {
    Q_OBJECT
public:
    FollowupShipmentCard(const Json& row, std::function<void()> onOpen, QWidget* parent = nullptr);
};

}  // namespace tarvo
