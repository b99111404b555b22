#pragma once

#include "framework/platform/platform_error.h"

#include <QtCore/QDateTime>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <optional>

namespace tarvo {

enum class LocationPermission { unknown, denied, deniedForever, whileInUse, always };

// What a position request may throw when the system refuses the permission at that moment.
class LocationPermissionDenied : public PlatformError {
public:
    LocationPermissionDenied() : PlatformError("The location permission was denied") {}
};

struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0;   // metres, 0 when unknown
    double altitude = 0;
    double heading = 0;    // degrees, 0 when unknown
    double speed = 0;      // metres per second, 0 when unknown
    QDateTime timestamp;
};

class LocationPlugin {
public:
    virtual ~LocationPlugin() = default;
    virtual bool isAvailable() const { return false; }
    virtual QCoro::Task<bool> isServiceEnabled() { co_return false; }
    virtual QCoro::Task<LocationPermission> checkPermission() { co_return LocationPermission::denied; }
    virtual QCoro::Task<LocationPermission> requestPermission() { co_return LocationPermission::denied; }
    // Nothing when no fix arrives within the limit; LocationPermissionDenied when the system refuses the
    // permission at that moment.
    virtual QCoro::Task<std::optional<GeoPosition>> currentPosition(std::chrono::milliseconds limit) {
        (void)limit;
        co_return std::nullopt;
    }
    virtual std::optional<GeoPosition> lastKnownPosition() const { return std::nullopt; }
    // Starts the position stream; returns an id for stopUpdates, or 0 when there is no stream.
    virtual int startUpdates(std::function<void(const GeoPosition&)> onPosition, std::chrono::milliseconds interval) {
        (void)onPosition, (void)interval;
        return 0;
    }
    virtual void stopUpdates(int id) { (void)id; }
};

}  // namespace tarvo
