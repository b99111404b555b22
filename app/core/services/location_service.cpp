/*
 * Connects the device's location plugin with the courier API of the backend. Asking for a position
 * or a stream first goes through the permission check, and a refusal ends in an empty result
 * rather than an error. Publishing a position the caller supplies skips the device and its
 * permission altogether.
 */
#include "core/services/location_service.h"

#include "core/network/laravel/apis/laravel_courier_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/services/position_watch.h"
#include "framework/platform/platform_registrar.h"

#include <cmath>

namespace tarvo {

namespace {

// Drops NaN and infinities, so a heading that is not a number, say, is passed on as absent.
std::optional<double> finiteOrNull(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

LocationService& LocationService::instance() {
    static LocationService service;
    return service;
}

QCoro::Task<bool> LocationService::handlePermission() {
    LocationPlugin& location = platformRegistrar().location();
    if (!co_await location.isServiceEnabled()) co_return false;
    LocationPermission permission = co_await location.checkPermission();
    // The user is asked only from the denied state; deniedForever is not asked again and fails at
    // the end.
    if (permission == LocationPermission::denied) {
        permission = co_await location.requestPermission();
        if (permission == LocationPermission::denied) co_return false;
    }
    co_return permission != LocationPermission::deniedForever;
}

QCoro::Task<std::optional<GeoPosition>> LocationService::getCurrentLocation() {
    // The limit covers the fix alone, so time spent on the permission prompt does not use it up.
    const std::chrono::milliseconds limit = fixLimit_;
    if (!co_await handlePermission()) co_return std::nullopt;
    co_return co_await platformRegistrar().location().currentPosition(limit);
}

QCoro::Task<bool> LocationService::updateCourierLocation(std::optional<GeoPosition> position) {
    if (!position) position = co_await getCurrentLocation();
    if (!position) co_return false;
    LaravelCourierApi courier(LaravelScope::backend());
    co_await courier.publishLocation(position->latitude, position->longitude, finiteOrNull(position->accuracy),
                                     finiteOrNull(position->heading), finiteOrNull(position->speed));
    co_return true;
}

QCoro::Task<void> LocationService::markCourierOffline() {
    LaravelCourierApi courier(LaravelScope::backend());
    co_await courier.markOffline();
}

QCoro::Task<std::unique_ptr<PositionWatch>> LocationService::watchPositions(
    std::function<void(const GeoPosition&)> onPosition, std::chrono::milliseconds interval) {
    if (!co_await handlePermission()) co_return std::unique_ptr<PositionWatch>();
    const int streamId = platformRegistrar().location().startUpdates(std::move(onPosition), interval);
    // An id of 0 means that no stream was started, so no watch is made for it.
    if (streamId == 0) co_return std::unique_ptr<PositionWatch>();
    co_return std::make_unique<PositionWatch>(streamId);
}

}  // namespace tarvo
