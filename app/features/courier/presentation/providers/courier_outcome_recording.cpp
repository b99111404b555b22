/*
 * Gathers what a courier's outcome record needs from slower sources and hands it to the shipment
 * controller. The position request starts when CourierRecordPosition is constructed, and wait()
 * collects it at save time within a limit. A signature or position that cannot be had leaves the
 * record without it instead of stopping the save.
 */
#include "features/courier/presentation/providers/courier_outcome_recording.h"

#include "core/services/location_service.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "framework/async/with_timeout.h"

namespace tarvo {

using namespace std::chrono_literals;

const Provider<std::chrono::milliseconds> courierRecordPositionLimitProvider([](Ref&) { return std::chrono::milliseconds(12s); });

namespace {

// Catching here means a failed request and one without a fix look the same to wait(). The service
// is held by reference, so it must outlive the request.
QCoro::Task<std::optional<GeoPosition>> askForPosition(LocationService& service) {
    try {
        co_return co_await service.getCurrentLocation();
    } catch (...) {
        co_return std::nullopt;  // a failing request reads as no position
    }
}

}  // namespace

// QCoro tasks start as soon as they are called, so the request is already running when the
// constructor returns.
CourierRecordPosition::CourierRecordPosition(LocationService& service, std::chrono::milliseconds limit)
    : state_(std::make_shared<State>(State{askForPosition(service), std::nullopt, limit})) {}

QCoro::Task<std::optional<GeoPosition>> CourierRecordPosition::wait() {
    // This copy keeps the state alive if the object is destroyed during the wait; nothing after
    // the co_await may use the members.
    const std::shared_ptr<State> state = state_;
    // The outer optional says whether a wait has finished, the inner one whether it found a
    // position. After a timeout the stored answer is "none", so a later save returns at once.
    if (state->answer) co_return *state->answer;
    if (!state->request) co_return std::nullopt;  // another wait is under way
    QCoro::Task<std::optional<GeoPosition>> request = std::move(*state->request);
    // A moved-from optional still counts as holding a value, so without the reset a second wait
    // would await an empty task.
    state->request.reset();
    std::optional<GeoPosition> position;
    try {
        position = co_await withTimeout(std::move(request), state->limit);
    } catch (...) {
        position = std::nullopt;  // not within the limit
    }
    state->answer = position;
    co_return position;
}

QCoro::Task<ActionOutcome<>> recordCourierOutcome(ShipmentController& controller, Shipment shipment,
                                                  CourierDeliveryRecord record,
                                                  QCoro::Task<std::optional<QByteArray>> signature,
                                                  QCoro::Task<std::optional<GeoPosition>> position,
                                                  CourierLastContact lastContact) {
    try {
        record.signatureBytes = co_await std::move(signature);
    } catch (...) {
        record.signatureBytes = std::nullopt;  // a signature that cannot be encoded goes as none
    }
    // The three fields are set together or left as given. Errors from this task are not caught
    // here; wait() already turns its own into no position.
    if (const std::optional<GeoPosition> at = co_await std::move(position)) {
        record.deliveryLat = at->latitude;
        record.deliveryLng = at->longitude;
        record.deliveryAccuracyM = at->accuracy;
    }
    // Asked only after both awaits, so a contact logged during them counts. An empty function is
    // skipped, since calling it would throw.
    if (const auto contact = lastContact ? lastContact() : std::nullopt) {
        record.callLoggedAt = contact->first;
        record.callChannel = contact->second;
    }
    co_return co_await controller.recordCourierDelivery(std::move(shipment), std::move(record));
}

}  // namespace tarvo
