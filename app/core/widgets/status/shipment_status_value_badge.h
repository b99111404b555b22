#pragma once

#include "core/widgets/status/app_status_chip.h"

#include <optional>

namespace tarvo {

enum class ShipmentStatus;

// A status as it comes from the backend or a table cell: the dense badge of the status its stored value
// or name stands for, else a dense neutral chip with the text as given (empty for a null text).
class ShipmentStatusValueBadge : public AppStatusChip {
    Q_OBJECT
public:
    explicit ShipmentStatusValueBadge(const QString& statusText, QWidget* parent = nullptr);

    std::optional<ShipmentStatus> status() const { return status_; }

private:
    std::optional<ShipmentStatus> status_;
};

}  // namespace tarvo
