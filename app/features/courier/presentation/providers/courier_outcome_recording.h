#pragma once

#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/platform/location_plugin.h"
#include "framework/state/action_outcome.h"
#include "framework/state/provider.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <functional>

#include <chrono>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class LocationService;
class ShipmentController;

// How long saving a courier's record waits for the position asked for when its form opened; then the
// record goes without coordinates.
extern const Provider<std::chrono::milliseconds> courierRecordPositionLimitProvider;

// The position asked for as a record form opens, while the courier fills it in; none when it fails.
class CourierRecordPosition {
public:
    CourierRecordPosition(LocationService& service, std::chrono::milliseconds limit);

    // The position, waiting for it at most the limit; the answer is kept for a later save. The wait may
    // outlive this object.
    QCoro::Task<std::optional<GeoPosition>> wait();

private:
    struct State {
        std::optional<QCoro::Task<std::optional<GeoPosition>>> request;
        std::optional<std::optional<GeoPosition>> answer;
        std::chrono::milliseconds limit;
    };
    std::shared_ptr<State> state_;
};

// The last contact logged with the consignee: when, and by which channel ("phone", "whatsapp").
using CourierLastContact = std::function<std::optional<std::pair<QDateTime, QString>>()>;

// Records a courier's outcome through the controller once the signature is encoded and the position is in
// (or its wait ran out), with the contact logged by then; the record as given otherwise.
QCoro::Task<ActionOutcome<>> recordCourierOutcome(ShipmentController& controller, Shipment shipment,
                                                  CourierDeliveryRecord record,
                                                  QCoro::Task<std::optional<QByteArray>> signature,
                                                  QCoro::Task<std::optional<GeoPosition>> position,
                                                  CourierLastContact lastContact);

}  // namespace tarvo
