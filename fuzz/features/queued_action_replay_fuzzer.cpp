// The readers of a queued shipment action's payload as the sync pass replays it (a status change, a
// courier's delivery record): any JSON reads or is refused with a TypeError or a FormatError, never
// otherwise; a collected amount is finite; and what was read, queued again, reads back the same.
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/data/models/queued_shipment_action.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/services/queued_action_replay.h"
#include "fuzz_check.h"

#include <QtCore/QByteArray>
#include <cmath>

using namespace tarvo;

namespace {

// Takes one payload through two independent round trips: read it, queue what was read, read that
// again and compare. Only the first read may refuse, and a refusal just ends that trip, so the
// delivery reader still gets a payload the status reader turned down. The second read stands
// outside the try, so refusing a payload the program itself queued is a failure. Times are
// compared as instants, with -1 for no time.
qint64 msecsOf(const std::optional<QDateTime>& time) { return time ? time->toMSecsSinceEpoch() : -1; }

void readStatusChange(const Json& payload) {
    QueuedStatusChangeRead read;
    try {
        read = readQueuedStatusChange(payload);
    } catch (const TypeError&) {
        return;
    } catch (const FormatError&) {
        return;
    }
    // Built from the fields read, not from the original payload, so extra or oddly typed input is
    // gone and only the read values have to survive.
    const Json queued = queuedStatusChange(read.shipmentId, read.status, read.note, read.rescheduledDate);
    // The reader takes the inner payload, not the whole queued action; at() throws if the action
    // has none.
    const QueuedStatusChangeRead again = readQueuedStatusChange(queued.at("payload"));
    fuzz::require(again.shipmentId == read.shipmentId && again.status == read.status && again.note == read.note &&
                      msecsOf(again.rescheduledDate) == msecsOf(read.rescheduledDate),
                  "a status change queued again reads back the same");
}

void readDelivery(const Json& payload) {
    CourierDeliveryRecord read;
    try {
        read = readQueuedCourierDelivery(payload);
    } catch (const TypeError&) {
        return;
    } catch (const FormatError&) {
        return;
    }
    // Checked before the round trip because NaN never equals itself, and the amount comparison
    // below would then fail for a misleading reason.
    fuzz::require(std::isfinite(read.collectedAmount), "a collected amount is a finite number");
    Shipment shipment;
    // Only the id is set, so the shipment and the record name the same shipment; its other fields
    // keep their defaults.
    shipment.id = read.shipmentId;
    const CourierDeliveryRecord again = readQueuedCourierDelivery(queuedCourierDelivery(shipment, read).at("payload"));
    // The amount is compared exactly, with no tolerance, so queueing must not round it. The photo
    // and signature must come back byte for byte.
    fuzz::require(again.shipmentId == read.shipmentId && again.idempotencyKey == read.idempotencyKey &&
                      again.status == read.status && again.collectedAmount == read.collectedAmount &&
                      again.collectionMethod == read.collectionMethod && again.notes == read.notes &&
                      again.photoBytes == read.photoBytes && again.signatureBytes == read.signatureBytes &&
                      again.deliveredItemCount == read.deliveredItemCount && again.deliveryLat == read.deliveryLat &&
                      again.callChannel == read.callChannel,
                  "a delivery queued again reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Json> payload =
        parseOutsideJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!payload) return 0;
    readStatusChange(*payload);
    readDelivery(*payload);
    return 0;
}
