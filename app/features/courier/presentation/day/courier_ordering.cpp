/*
 * Orders the courier's list from the switch, the last location result and a held road order.
 * orderingFor answers at once from that state and may schedule a road order, while
 * scheduleLocationFor schedules a position. Both answers arrive in coroutines that update the
 * state and call redraw_, so the next orderingFor sees them. Deferred work and coroutines share a
 * Life object with this one and check it before touching members after a wait.
 */
#include "features/courier/presentation/day/courier_ordering.h"

#include "features/courier/data/stores/courier_nearest_first_preference.h"
#include "framework/async/launch.h"

namespace tarvo {

// Outlives the ordering through shared copies; the destructor clears the flag so that late answers
// stop there.
struct CourierOrdering::Life {
    bool alive = true;
};

CourierOrdering::CourierOrdering(Services services, std::function<void()> redraw)
    : services_(std::move(services)), redraw_(std::move(redraw)), life_(std::make_shared<Life>()) {}

CourierOrdering::~CourierOrdering() { life_->alive = false; }

CourierOrderingResult CourierOrdering::orderingFor(const QList<Shipment>& baseOrdered) {
    if (!nearestFirst_) return {std::nullopt, baseOrdered, CourierOrderingState::off};
    const std::optional<CourierPosition> position = lastLocation_ ? lastLocation_->position : std::nullopt;
    if (!position) {
        CourierOrderingState state = CourierOrderingState::locating;
        // Before the first result, or while a new one is being taken, the state stays `locating`
        // instead of repeating the old issue.
        if (lastLocation_ && !locating_) {
            switch (lastLocation_->issue.value_or(CourierLocationIssue::unavailable)) {
            case CourierLocationIssue::permissionNotGranted:
                state = CourierOrderingState::permissionNotGranted;
                break;
            case CourierLocationIssue::serviceDisabled:
                state = CourierOrderingState::serviceDisabled;
                break;
            case CourierLocationIssue::unavailable:
                state = CourierOrderingState::unavailable;
                break;
            }
        }
        return {std::nullopt, baseOrdered, state};
    }
    if (roadOrder_ && roadOrderCovers(baseOrdered))
        return {position, applyRoadOrder(baseOrdered, *roadOrder_), CourierOrderingState::roadOptimized};
    // Distance order serves until the road order arrives and its redraw comes back here.
    scheduleRoadOrder(baseOrdered, *position);
    // With 3 of 5 shipments having coordinates the state is `sortedPartial`; with 5 of 5 it is
    // `sorted`.
    qsizetype pinned = 0;
    for (const Shipment& shipment : baseOrdered)
        if (shipmentHasCoordinates(shipment)) ++pinned;
    if (pinned == 0) return {position, baseOrdered, CourierOrderingState::noCoordinates};
    return {position, orderShipmentsByDistance(baseOrdered, *position),
            pinned == baseOrdered.size() ? CourierOrderingState::sorted : CourierOrderingState::sortedPartial};
}

bool CourierOrdering::roadOrderCovers(const QList<Shipment>& shipments) const {
    if (!roadOrderTime_) return false;
    // An order 3599 seconds old still counts, one of 3600 does not.
    if (roadOrderTime_->secsTo(services_.clock()) >= roadOrderLifetimeSeconds) return false;
    // Checks the ids the order was asked for: shipments that have since left the list do no harm,
    // a new one makes the order unfit.
    for (const Shipment& shipment : shipments)
        if (!roadOrderIds_.contains(shipment.id)) return false;
    return true;
}

void CourierOrdering::scheduleRoadOrder(const QList<Shipment>& shipments, CourierPosition position) {
    if (roadOrderInFlight_ || shipments.isEmpty()) return;
    if (roadOrderRetryAfter_ && services_.clock() < *roadOrderRetryAfter_) return;
    // Set before the frame ends, so further drawings in between don't queue a second request.
    roadOrderInFlight_ = true;
    QSet<QString> ids;
    for (const Shipment& shipment : shipments) ids.insert(shipment.id);
    const std::shared_ptr<Life> life = life_;
    services_.afterFrame([this, life, position, ids = std::move(ids)] {
        if (life->alive) launch(requestRoadOrder(position, ids), "Asking for the courier's road order");
    });
}

QCoro::Task<void> CourierOrdering::requestRoadOrder(CourierPosition position, QSet<QString> ids) {
    const std::shared_ptr<Life> life = life_;
    // A copy in the coroutine's own frame, usable even if this object goes during the wait.
    const CourierRoadRoute route = services_.roadRoute;
    const std::optional<QList<QString>> answer = co_await route.optimize(position.latitude, position.longitude);
    if (!life->alive) co_return;
    roadOrderInFlight_ = false;
    if (!answer) {
        // Drawings ask again only after 600 seconds; an older road order is left as it was.
        roadOrderRetryAfter_ = services_.clock().addSecs(roadOrderRetrySeconds);
        co_return;
    }
    roadOrder_ = *answer;
    roadOrderIds_ = std::move(ids);
    roadOrderTime_ = services_.clock();
    roadOrderRetryAfter_.reset();
    redraw_();
}

void CourierOrdering::scheduleLocationFor(const QList<Shipment>& baseOrdered) {
    if (!nearestFirst_ || baseOrdered.isEmpty()) return;
    const QString signature = routeLocationSignature(baseOrdered);
    if (locationSignature_ == signature) return;
    // Remembered at scheduling time, so redraws of the same list don't ask for a position each
    // time.
    locationSignature_ = signature;
    const std::shared_ptr<Life> life = life_;
    services_.afterFrame([this, life] {
        if (life->alive) launch(refreshLocation(), "Taking the courier's position");
    });
}

QCoro::Task<void> CourierOrdering::refreshLocation() {
    if (locating_ || !nearestFirst_) co_return;
    const std::shared_ptr<Life> life = life_;
    locating_ = true;
    redraw_();
    const std::shared_ptr<CourierLocationSource> source = services_.locationSource;  // outlives this if need be
    // Stands as the result when the source throws.
    CourierLocationResult result = CourierLocationResult::failed(CourierLocationIssue::unavailable);
    try {
        result = co_await source->currentPositionIfPermitted();
    } catch (...) {
    }
    if (!life->alive) co_return;
    locating_ = false;
    // If the switch went off during the wait, the result is dropped.
    if (nearestFirst_) {
        // A passing failure keeps the last good position.
        const bool passingFailure = !result.position && result.issue == CourierLocationIssue::unavailable &&
                                    lastLocation_ && lastLocation_->position;
        if (!passingFailure) lastLocation_ = result;
    }
    redraw_();
}

void CourierOrdering::setNearestFirst(bool on) {
    chosenSinceOpening_ = true;
    nearestFirst_ = on;
    // Without this, switching on again with an unchanged list would match the old signature and
    // take no position.
    locationSignature_.reset();
    if (!on) lastLocation_.reset();
    redraw_();
    if (services_.store) saveCourierNearestFirstPreference(*services_.store, on);
}

QCoro::Task<void> CourierOrdering::restoreNearestFirst(std::function<QCoro::Task<bool>()> companyDefault) {
    const std::shared_ptr<Life> life = life_;
    if (!services_.store) co_return;
    const bool on = co_await loadCourierNearestFirstPreference(*services_.store, std::move(companyDefault));
    // The choice is checked after the wait, because the courier may have used the switch while the
    // preference was loading.
    if (!life->alive || !on || chosenSinceOpening_) co_return;
    nearestFirst_ = true;
    locationSignature_.reset();
    redraw_();
}

}  // namespace tarvo
