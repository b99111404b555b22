#pragma once

#include "framework/platform/location_plugin.h"

#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tarvo {

class PositionWatch;

// The one access point to the device position: the permission, the current position, the position
// stream, and the signed-in courier's position and duty state on the backend. Holds no state.
class LocationService {
public:
    static constexpr std::chrono::milliseconds defaultFixLimit = std::chrono::seconds(15);
    static constexpr std::chrono::milliseconds defaultStreamInterval = std::chrono::seconds(5);

    static LocationService& instance();

    explicit LocationService(std::chrono::milliseconds fixLimit = defaultFixLimit) : fixLimit_(fixLimit) {}

    // Nothing when location services are off, the permission is missing, or no fix comes within the limit.
    QCoro::Task<std::optional<GeoPosition>> getCurrentLocation();
    // Publishes `position`, or the current one; false, with no request, when there is none. A failed
    // request reaches the caller as the backend's error.
    QCoro::Task<bool> updateCourierLocation(std::optional<GeoPosition> position = std::nullopt);
    // Tells the backend that the signed-in courier went off duty.
    QCoro::Task<void> markCourierOffline();
    // Positions as the device reports them, about every `interval`, until the watch goes; nothing when
    // the permission check fails or the device has no stream.
    QCoro::Task<std::unique_ptr<PositionWatch>> watchPositions(std::function<void(const GeoPosition&)> onPosition,
                                                               std::chrono::milliseconds interval = defaultStreamInterval);

private:
    QCoro::Task<bool> handlePermission();

    std::chrono::milliseconds fixLimit_;
};

}  // namespace tarvo
