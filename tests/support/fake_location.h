#pragma once

#include "framework/platform/location_plugin.h"
#include "support/fake_plugin.h"

#include <QtCore/QList>
#include <QtCore/QMap>

namespace tarvo {

// Scripted service state, permission and fixes; the position stream is fed by pushPosition().
class FakeLocation : public FakePlugin<LocationPlugin> {
public:
    QCoro::Task<bool> isServiceEnabled() override;
    QCoro::Task<LocationPermission> checkPermission() override;
    // Grants the scripted answer, which checkPermission reports from then on.
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<std::optional<GeoPosition>> currentPosition(std::chrono::milliseconds limit) override;
    std::optional<GeoPosition> lastKnownPosition() const override { return lastKnown_; }
    int startUpdates(std::function<void(const GeoPosition&)> onPosition, std::chrono::milliseconds interval) override;
    void stopUpdates(int id) override { streams_.remove(id); }

    void setServiceEnabled(bool enabled) { serviceEnabled_ = enabled; }
    void setPermission(LocationPermission permission) { permission_ = permission; }
    void setPermissionAfterRequest(LocationPermission permission) { granted_ = permission; }
    // What currentPosition gives; nothing means no fix within the limit.
    void setCurrentPosition(std::optional<GeoPosition> position) { current_ = std::move(position); }
    void setLastKnownPosition(std::optional<GeoPosition> position) { lastKnown_ = std::move(position); }
    // What currentPosition throws instead of answering (LocationPermissionDenied, say); none answers again.
    void setPositionFailure(std::exception_ptr failure) { failure_ = std::move(failure); }
    // Sends a fix to every running stream.
    void pushPosition(const GeoPosition& position);

    int permissionRequests() const { return permissionRequests_; }
    const QList<std::chrono::milliseconds>& currentPositionLimits() const { return currentPositionLimits_; }
    const QList<std::chrono::milliseconds>& streamIntervals() const { return streamIntervals_; }
    int activeStreamCount() const { return int(streams_.size()); }

private:
    bool serviceEnabled_ = true;
    LocationPermission permission_ = LocationPermission::whileInUse;
    LocationPermission granted_ = LocationPermission::whileInUse;
    std::optional<GeoPosition> current_;
    std::optional<GeoPosition> lastKnown_;
    std::exception_ptr failure_;
    QMap<int, std::function<void(const GeoPosition&)>> streams_;
    int nextStreamId_ = 1;
    int permissionRequests_ = 0;
    QList<std::chrono::milliseconds> currentPositionLimits_;
    QList<std::chrono::milliseconds> streamIntervals_;
};

}  // namespace tarvo
