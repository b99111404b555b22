#pragma once

#include "core/models/shipment_status.h"
#include "core/widgets/status/app_status_chip.h"

namespace tarvo {

// A shipment status as a chip: its label in the language (and wording) in force, its kind's colours.
class ShipmentStatusBadge : public AppStatusChip {
    Q_OBJECT
public:
    explicit ShipmentStatusBadge(ShipmentStatus status, bool dense = false, QWidget* parent = nullptr);

    ShipmentStatus status() const { return status_; }

private:
    ShipmentStatus status_;
};

}  // namespace tarvo
