#pragma once

#include "features/courier/data/services/courier_location_source.h"
#include "features/courier/data/services/courier_road_route.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <memory>
#include <optional>

namespace tarvo {

class PreferenceStore;

// How the workspace shows the courier's list now: the position it used, the list and the state.
struct CourierOrderingResult {
    std::optional<CourierPosition> position;
    QList<Shipment> shipments;
    CourierOrderingState state = CourierOrderingState::off;
};

// The ordering of the courier's workspace: the nearest-first switch with its stored choice, the
// position taken for it and the backend's road order with its lifetimes. The order itself is worked out
// afresh on every drawing from what it holds; requests it decides start after the current frame, one
// position and one road order at a time, and their answers land only while it exists. Each change that
// alters the drawing asks for a redraw.
class CourierOrdering {
public:
    static constexpr qint64 roadOrderLifetimeSeconds = 3600;
    static constexpr qint64 roadOrderRetrySeconds = 600;

    struct Services {
        std::shared_ptr<CourierLocationSource> locationSource;
        CourierRoadRoute roadRoute;
        std::function<QDateTime()> clock;
        PreferenceStore* store = nullptr;
        // Runs the work once the current frame is drawn.
        std::function<void(std::function<void()>)> afterFrame;
    };

    CourierOrdering(Services services, std::function<void()> redraw);
    ~CourierOrdering();
    CourierOrdering(const CourierOrdering&) = delete;
    CourierOrdering& operator=(const CourierOrdering&) = delete;

    // The list (already in the base order) as it is shown now; may ask for a road order.
    CourierOrderingResult orderingFor(const QList<Shipment>& baseOrdered);
    // Asks for a position when nearest first is on and the list's ids or their order changed.
    void scheduleLocationFor(const QList<Shipment>& baseOrdered);
    // A new position, when nearest first is on and none is being taken.
    QCoro::Task<void> refreshLocation();
    // The courier's switch: stored for the next start, and the position taken again.
    void setNearestFirst(bool on);
    // The stored choice, else the company default, once at start; a choice made meanwhile wins.
    QCoro::Task<void> restoreNearestFirst(std::function<QCoro::Task<bool>()> companyDefault);

    bool nearestFirst() const { return nearestFirst_; }
    bool isLocating() const { return locating_; }

private:
    struct Life;

    bool roadOrderCovers(const QList<Shipment>& shipments) const;
    void scheduleRoadOrder(const QList<Shipment>& shipments, CourierPosition position);
    QCoro::Task<void> requestRoadOrder(CourierPosition position, QSet<QString> ids);

    Services services_;
    std::function<void()> redraw_;
    bool nearestFirst_ = false;
    bool chosenSinceOpening_ = false;
    bool locating_ = false;
    std::optional<CourierLocationResult> lastLocation_;
    std::optional<QString> locationSignature_;
    std::optional<QList<QString>> roadOrder_;
    QSet<QString> roadOrderIds_;
    std::optional<QDateTime> roadOrderTime_;
    std::optional<QDateTime> roadOrderRetryAfter_;
    bool roadOrderInFlight_ = false;
    std::shared_ptr<Life> life_;
};

}  // namespace tarvo
