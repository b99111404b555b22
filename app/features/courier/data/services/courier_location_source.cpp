/*
 * Finds the device's position in steps: the permission, then the location service, then a fresh
 * fix, then the last known position. The first two steps end at once with their own issue when
 * they fail, and the public method turns an exception from the checks into an issue as well.
 */
#include "features/courier/data/services/courier_location_source.h"

#include "framework/platform/platform_registrar.h"

namespace tarvo {

namespace {

QCoro::Task<CourierLocationResult> askDevice(std::chrono::milliseconds limit) {
    LocationPlugin& location = platformRegistrar().location();
    const LocationPermission permission = co_await location.checkPermission();
    if (permission != LocationPermission::always && permission != LocationPermission::whileInUse)
        co_return CourierLocationResult::failed(CourierLocationIssue::permissionNotGranted);
    if (!co_await location.isServiceEnabled()) co_return CourierLocationResult::failed(CourierLocationIssue::serviceDisabled);
    std::optional<GeoPosition> fix;
    try {
        fix = co_await location.currentPosition(limit);
    } catch (...) {
    }
    // A throw above leaves `fix` empty, so the last known position still gets its chance; a second
    // throw ends as unavailable.
    if (!fix) {
        try {
            fix = location.lastKnownPosition();
        } catch (...) {
        }
    }
    if (!fix) co_return CourierLocationResult::failed(CourierLocationIssue::unavailable);
    co_return CourierLocationResult{CourierPosition{fix->latitude, fix->longitude}, std::nullopt};
}

}  // namespace

QCoro::Task<CourierLocationResult> DeviceCourierLocationSource::currentPositionIfPermitted() {
    try {
        // Awaited inside the try, so a throw from the permission or service check is caught here
        // too.
        co_return co_await askDevice(fixLimit);
    } catch (...) {
        co_return CourierLocationResult::failed(CourierLocationIssue::unavailable);
    }
}

}  // namespace tarvo
