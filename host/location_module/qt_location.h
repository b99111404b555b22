#pragma once

#include "framework/platform/location_plugin.h"

#include <QtCore/QHash>
#include <memory>

class QGeoPositionInfoSource;
class QGeoPositionInfo;

namespace tarvo::host {

GeoPosition geoPositionFrom(const QGeoPositionInfo& info);

// Device location through QtPositioning. Without a positioning backend the service reads as disabled.
// The backend is looked up when first asked for: loading its plug-ins at start delayed the first frame.
class QtLocation : public LocationPlugin {
public:
    QtLocation();
    ~QtLocation() override;
    bool isAvailable() const override { return source() != nullptr; }
    QCoro::Task<bool> isServiceEnabled() override;
    QCoro::Task<LocationPermission> checkPermission() override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<std::optional<GeoPosition>> currentPosition(std::chrono::milliseconds limit) override;
    std::optional<GeoPosition> lastKnownPosition() const override;
    int startUpdates(std::function<void(const GeoPosition&)> onPosition, std::chrono::milliseconds interval) override;
    void stopUpdates(int id) override;

private:
    LocationPermission permission() const;
    QGeoPositionInfoSource* source() const;

    mutable std::unique_ptr<QGeoPositionInfoSource> source_;
    mutable bool lookedUp_ = false;
    QHash<int, QMetaObject::Connection> streams_;
    int nextStreamId_ = 1;
};

}  // namespace tarvo::host
