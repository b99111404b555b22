/*
 * Answers location questions from one Qt position source, created at the first question and shared
 * from then on. A single request waits in a coroutine on a local object that takes the first
 * outcome, while streams are stored connections to the same signal, keyed by the number given to
 * the caller. Without a source, positions come back empty, permission reads as denied and a stream
 * gets the number 0.
 */
#include "qt_location.h"

#include <QtPositioning/QGeoPositionInfoSource>
#include <qcoro/qcorosignal.h>

namespace tarvo::host {

namespace {
// Zero also stands for "not reported", so a reader cannot tell a missing speed from standing
// still.
double attributeOrZero(const QGeoPositionInfo& info, QGeoPositionInfo::Attribute attribute) {
    return info.hasAttribute(attribute) ? info.attribute(attribute) : 0.0;
}

// One answer of a single position request: a fix, or nothing after an error or the time limit.
class PositionRequest : public QObject {
    Q_OBJECT
public:
    std::optional<GeoPosition> position;
    // The first outcome wins, so an error after a fix changes nothing. The result is stored before
    // the signal, because the waiting coroutine reads it when it resumes.
    void finish(std::optional<GeoPosition> result) {
        if (done_) return;
        done_ = true;
        position = std::move(result);
        emit finished();
    }
    bool isDone() const { return done_; }
signals:
    void finished();

private:
    bool done_ = false;
};
}  // namespace

GeoPosition geoPositionFrom(const QGeoPositionInfo& info) {
    GeoPosition p;
    p.latitude = info.coordinate().latitude();
    p.longitude = info.coordinate().longitude();
    // A fix with only latitude and longitude has no altitude to convert.
    p.altitude = info.coordinate().type() == QGeoCoordinate::Coordinate3D ? info.coordinate().altitude() : 0.0;
    p.accuracy = attributeOrZero(info, QGeoPositionInfo::HorizontalAccuracy);
    p.heading = attributeOrZero(info, QGeoPositionInfo::Direction);
    p.speed = attributeOrZero(info, QGeoPositionInfo::GroundSpeed);
    p.timestamp = info.timestamp();
    return p;
}

// Defined here, where the source's type is complete: the header only declares it, and the owning
// pointer needs the full type to delete it.
QtLocation::QtLocation() = default;
QtLocation::~QtLocation() = default;

QGeoPositionInfoSource* QtLocation::source() const {
    // A flag apart from the pointer also remembers a failed lookup, so a machine without a backend
    // is searched once.
    if (!lookedUp_) {
        source_.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
        lookedUp_ = true;
    }
    return source_.get();
}

LocationPermission QtLocation::permission() const {
    const QGeoPositionInfoSource* positions = source();
    if (!positions) return LocationPermission::denied;
    // Judged by the source's last error, so a refusal shows up only after the system has reported
    // it.
    return positions->error() == QGeoPositionInfoSource::AccessError ? LocationPermission::denied
                                                                    : LocationPermission::whileInUse;
}

QCoro::Task<bool> QtLocation::isServiceEnabled() { co_return source() != nullptr; }
QCoro::Task<LocationPermission> QtLocation::checkPermission() { co_return permission(); }
// The desktop asks no separate permission question; the system answers on the first fix.
QCoro::Task<LocationPermission> QtLocation::requestPermission() { co_return permission(); }

QCoro::Task<std::optional<GeoPosition>> QtLocation::currentPosition(std::chrono::milliseconds limit) {
    QGeoPositionInfoSource* positions = source();
    if (!positions) co_return std::nullopt;
    PositionRequest request;
    // Connected before the request starts, so an early answer is not lost. `request` is the
    // receiver, which ends both connections when the coroutine returns. A running stream emits the
    // same signal, so its next position can answer this request too.
    QObject::connect(positions, &QGeoPositionInfoSource::positionUpdated, &request,
                     [&request](const QGeoPositionInfo& info) {
                         request.finish(info.isValid() ? std::optional(geoPositionFrom(info)) : std::nullopt);
                     });
    QObject::connect(positions, &QGeoPositionInfoSource::errorOccurred, &request,
                     [&request](QGeoPositionInfoSource::Error) { request.finish(std::nullopt); });
    positions->requestUpdate(int(limit.count()));
    // An outcome delivered inside requestUpdate has already emitted `finished`; waiting for it
    // then would miss it.
    if (!request.isDone()) co_await qCoro(&request, &PositionRequest::finished);
    co_return request.position;
}

std::optional<GeoPosition> QtLocation::lastKnownPosition() const {
    const QGeoPositionInfoSource* positions = source();
    if (!positions) return std::nullopt;
    const QGeoPositionInfo info = positions->lastKnownPosition();
    if (!info.isValid()) return std::nullopt;
    return geoPositionFrom(info);
}

int QtLocation::startUpdates(std::function<void(const GeoPosition&)> onPosition, std::chrono::milliseconds interval) {
    QGeoPositionInfoSource* positions = source();
    if (!positions) return 0;
    // Numbers start at 1, which keeps 0 free to mean that no stream was started.
    const int id = nextStreamId_++;
    streams_.insert(id, QObject::connect(positions, &QGeoPositionInfoSource::positionUpdated,
                                         [onPosition = std::move(onPosition)](const QGeoPositionInfo& info) {
                                             if (info.isValid()) onPosition(geoPositionFrom(info));
                                         }));
    // The source is shared, so the latest interval applies to the earlier streams as well.
    positions->setUpdateInterval(int(interval.count()));
    positions->startUpdates();
    return id;
}

void QtLocation::stopUpdates(int id) {
    const auto connection = streams_.take(id);
    QObject::disconnect(connection);
    // The source keeps running until the last stream is gone. `source_` is read directly, so
    // stopping never triggers the backend lookup.
    if (streams_.isEmpty() && source_) source_->stopUpdates();
}

}  // namespace tarvo::host

#include "qt_location.moc"
