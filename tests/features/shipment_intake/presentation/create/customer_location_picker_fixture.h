#pragma once

#include "core/widgets/map/map_coordinates.h"
#include "features/shipment_intake/presentation/create/customer_location_picker.h"
#include "framework/async/launch.h"
#include "support/map/scoped_tiles_offline.h"

#include <optional>

namespace tarvo {

// What a picker dialog closed with: unset while it is open.
struct PickerOutcome {
    bool closed = false;
    std::optional<GeoPoint> point;
};

inline QCoro::Task<> pickLocationInto(QWidget* context, CustomerLocationPickerSetup setup, PickerOutcome& outcome) {
    std::optional<GeoPoint> point = co_await showCustomerLocationPicker(context, std::move(setup));
    outcome.point = point;
    outcome.closed = true;
}

}  // namespace tarvo
