// A list answer as the notification sources read it, and the same bytes as a stored memory: every
// source's rows, the scans against a previous poll, the summary's signature and the remembered events.
#include "core/utils/outside_json.h"
#include "features/notifications/data/sources/remembering_notification_sources.h"
#include "features/notifications/data/sources/staff_notification_sources.h"
#include "features/notifications/data/stores/notification_memory_store.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;

namespace {

// Runs one parsed answer through four list readers, then through two scans that compare it with a
// small made-up earlier poll, and last through the memory store. The courier scan's new
// notifications are one of the two lists merged in the store, so that scan has to come first.
// checkIds holds each list to its source's prefix and a valid time, and an empty list passes. No
// exception is caught, so one thrown by a reader ends the run as a failure.
void checkIds(const QList<AppNotification>& notifications, const QString& prefix) {
    for (const AppNotification& notification : notifications)
        fuzz::require(notification.id.startsWith(prefix) && notification.time.isValid(),
                      "a notification has its source's id and a time");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput input(data, size);
    const bool initialized = input.choice(2) == 1;
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    // A fixed time instead of the real clock, so the same bytes give the same run each time.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1773144000000);
    checkIds(merchantJoinNotifications(*answer, now), u"mjoin:"_s);
    checkIds(courierJoinNotifications(*answer, now), u"cjoin:"_s);
    checkIds(customerRequestNotifications(*answer, now), u"creq:"_s);
    checkIds(openComplaintNotifications(*answer, now), u"complaint:"_s);

    CourierAssignmentScan courier = scanCourierAssignments(*answer, {u"1"_s, u"2"_s}, initialized, now);
    // removeDuplicates edits the list in place and returns how many entries it took out, so
    // courier cannot be const; known ids 1, 2, 1 would return 1 and fail.
    fuzz::require(courier.known.removeDuplicates() == 0, "known ids are listed once");
    checkIds(courier.appeared, u"assign:"_s);
    const MerchantShipmentScan merchant =
        scanMerchantShipments(*answer, {{u"1"_s, u"processing"_s}, {u"2"_s, u"delivered"_s}}, initialized, now);
    checkIds(merchant.changed, u"shipment:"_s);
    merchantSummarySignature(*answer);

    const QList<AppNotification> events = NotificationMemoryStore::events(*answer);
    const QList<AppNotification> merged = NotificationMemoryStore::merge(courier.appeared, events);
    fuzz::require(merged.size() <= NotificationMemoryStore::maxEvents, "a memory keeps at most thirty events");
    for (const AppNotification& event : merged) {
        // events() takes the whole stored object, so each event is wrapped alone in an "events"
        // list. If the reader drops it, value(0) gives a default notification instead of reading
        // past the end, and the ids differ unless the event's own was empty.
        const Json stored{{"events", Json::array({NotificationMemoryStore::toJson(event)})}};
        fuzz::require(NotificationMemoryStore::events(stored).value(0).id == event.id, "a stored event reads back");
    }
    return 0;
}
