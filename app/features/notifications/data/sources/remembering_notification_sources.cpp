/*
 * Polls a courier's or a merchant's shipments and reports only what differs from the previous
 * poll. A poll loads the JSON memory under its key, asks the backend, hands the answer to a scan
 * function, merges the scan's events into the remembered ones and saves the new baseline and the
 * events as one object. The scans work on an answer already fetched and touch no storage;
 * RememberingSource only binds a poll to its context, store and key. Saving comes after the last
 * co_await, so a request that throws leaves the old baseline and the same change is found by the
 * next poll.
 */
#include "features/notifications/data/sources/remembering_notification_sources.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/router/page_routes.h"
#include "core/utils/iso_date_time.h"
#include "features/notifications/data/models/notification_time.h"
#include "features/notifications/data/sources/notification_rows.h"
#include "features/notifications/data/stores/notification_memory_store.h"

#include <QtCore/QSet>
#include <algorithm>
#include <chrono>

namespace tarvo {

namespace {

// Equal counts can hide a change: if one shipment goes from A to B while another goes from B to A,
// the summary stays the same. The list is therefore scanned again after this time even when the
// counts match.
constexpr qint64 merchantRescanSeconds = 600;
constexpr qint64 merchantWindowSeconds = 14 * 24 * 3600;

// Sent as the list filter. A shipment missing from one answer leaves the stored ids too, so it
// counts as new when it comes back.
const QStringList courierListStatuses = {u"in_warehouse"_s, u"processing"_s, u"out_for_delivery"_s, u"rescheduled"_s,
                                         u"not_received_from_courier"_s};
// Limits what is reported, not what is remembered: a move to "processing" gives no event but still
// becomes the baseline, so a later move back to "in_warehouse" is reported.
const QSet<QString> merchantReportedStatuses = {
    u"in_warehouse"_s, u"out_for_delivery"_s,     u"delivered"_s,           u"partial_delivered"_s, u"returned"_s,
    u"rescheduled"_s,  u"return_in_warehouse"_s, u"returned_to_merchant"_s, u"lost"_s,              u"damaged"_s};

// A missing or non-boolean flag reads as false, so a damaged memory makes the poll learn instead
// of reporting every row as new. The type check has to precede get<bool>(), which throws on other
// types.
bool isInitializedMemory(const Json& memory) {
    const auto flag = memory.find("initialized");
    return flag != memory.end() && flag->is_boolean() && flag->get<bool>();
}

// A missing and an unreadable time both give `now`, so the event always has a time to be sorted
// by.
QDateTime shipmentUpdatedAt(const Json& row, const QDateTime& now) {
    const auto value = row.find("updated_at");
    return value == row.end() ? now : parseNotificationTime(*value).value_or(now);
}

// "customer_city", or "city" when that is absent or null.
QString shipmentNotificationBody(const Json& row) {
    // Only absent or null falls back: an empty "customer_city" is still the chosen key.
    const auto city = row.find("customer_city");
    const char* cityKey = city == row.end() || city->is_null() ? "city" : "customer_city";
    return joinedNotificationFields(row, {"customer_name", cityKey});
}

// Starting from an explicit array stores no events as [] and not as null.
Json memoryEventsJson(const QList<AppNotification>& events) {
    Json list = Json::array();
    for (const AppNotification& event : events) list.push_back(NotificationMemoryStore::toJson(event));
    return list;
}

// "known" holds the ids of this answer alone, not a union with earlier ones, so the memory does
// not grow from poll to poll.
Json courierMemoryJson(const CourierAssignmentScan& scan, const QList<AppNotification>& events) {
    return Json{{"initialized", true}, {"known", scan.known}, {"events", memoryEventsJson(events)}};
}

// The statuses go out as indexed array parameters, from statuses[0]=in_warehouse to
// statuses[4]=not_received_from_courier.
QueryParams courierListQuery() {
    QueryParams query{{u"per_page"_s, u"100"_s}};
    for (qsizetype n = 0; n < courierListStatuses.size(); ++n)
        query.append({u"statuses["_s + QString::number(n) + u']', courierListStatuses[n]});
    return query;
}

// A missing or non-array "known" gives an empty list. Together with a set "initialized" flag that
// makes every row of the next answer count as new, so the two must be written together.
QStringList knownCourierShipments(const Json& stored) {
    QStringList known;
    const auto list = stored.find("known");
    if (list != stored.end() && list->is_array())
        for (const Json& id : *list) known.append(jsonText(id));
    return known;
}

// The parameters are taken by value on purpose: they live in the coroutine frame and stay valid
// across co_await even if the source that started the poll is gone.
QCoro::Task<QList<AppNotification>> pollCourierAssignments(NotificationSourceContext context,
                                                           std::shared_ptr<NotificationMemoryStore> memory,
                                                           QString key) {
    const Json stored = memory->load(key);
    const bool initialized = isInitializedMemory(stored);
    const QStringList known = knownCourierShipments(stored);
    const QList<AppNotification> remembered = NotificationMemoryStore::events(stored);
    const QueryParams query = courierListQuery();
    Json answer = co_await context.backend().get(u"/api/v1/shipments"_s, query);
    // Has to run before the scan, because whatever rows the scan sees become the new baseline.
    keepAskedNotificationRows(answer, askedRows(query));

    const CourierAssignmentScan scan = scanCourierAssignments(answer, known, initialized, context.now());
    const QList<AppNotification> events = NotificationMemoryStore::merge(scan.appeared, remembered);
    // Saved even when nothing appeared, since the set of known ids may have changed and the first
    // poll must set "initialized".
    memory->save(key, courierMemoryJson(scan, events));
    co_return events;
}

// What a merchant memory says before a poll.
struct MerchantMemory {
    bool initialized = false;
    QList<AppNotification> remembered;
    // Shipment id to the status last seen for it.
    QHash<QString, QString> snapshot;
    // Empty when "full_at" is missing or unreadable, which forces a scan.
    std::optional<QDateTime> lastScan;
    // Absent means no signature was ever stored. That differs from an empty text, which is the
    // signature of a summary without counts.
    std::optional<QString> signature;
};

// Each part is read on its own, so one malformed field does not lose the others.
MerchantMemory readMerchantMemory(const Json& stored) {
    MerchantMemory memory;
    memory.initialized = isInitializedMemory(stored);
    memory.remembered = NotificationMemoryStore::events(stored);
    const auto snapshot = stored.find("snapshot");
    if (snapshot != stored.end() && snapshot->is_object())
        for (auto it = snapshot->begin(); it != snapshot->end(); ++it)
            memory.snapshot.insert(QString::fromStdString(it.key()), jsonText(it.value()));
    const auto fullAt = stored.find("full_at");
    if (fullAt != stored.end() && fullAt->is_string()) memory.lastScan = parseIsoDateTime(fullAt->get<QString>());
    const auto signature = stored.find("signature");
    if (signature != stored.end()) memory.signature = jsonText(*signature);
    return memory;
}

// Nothing to scan: the counts are those of the last scan, and it is recent.
bool merchantListUnchanged(const MerchantMemory& memory, const QString& signature, const QDateTime& now) {
    // An absent signature equals no text, and lastScan is tested before it is dereferenced. A scan
    // 599 seconds old still counts as recent; at 600 the list is read again.
    return memory.initialized && memory.signature == signature && memory.lastScan &&
           memory.lastScan->secsTo(now) < merchantRescanSeconds;
}

// Keeping ten characters leaves the UTC date, so the window starts on a whole day: at 15:00 on the
// 20th it asks from the 6th.
QueryParams merchantListQuery(const QDateTime& now) {
    const QString since = isoDateTimeText(now.toUTC().addSecs(-merchantWindowSeconds)).left(10);
    return {{u"per_page"_s, u"100"_s}, {u"dir"_s, u"desc"_s}, {u"created_from"_s, since}};
}

// The snapshot is replaced, not extended: a shipment that is no longer in the answer is forgotten
// and is learned silently if it returns.
Json merchantMemoryJson(const QString& signature, const QDateTime& now, const MerchantShipmentScan& scan,
                        const QList<AppNotification>& events) {
    Json snapshot = Json::object();
    for (const auto& entry : scan.snapshot) snapshot[entry.first.toStdString()] = entry.second;
    return Json{{"initialized", true},
                {"signature", signature},
                {"full_at", isoDateTimeText(now.toUTC())},
                {"snapshot", std::move(snapshot)},
                {"events", memoryEventsJson(events)}};
}

QCoro::Task<QList<AppNotification>> pollMerchantShipments(NotificationSourceContext context,
                                                          std::shared_ptr<NotificationMemoryStore> memory,
                                                          QString key) {
    const MerchantMemory before = readMerchantMemory(memory->load(key));
    // The summary must be asked before the list. A change between the two requests then leaves an
    // older signature beside a newer snapshot, and the next poll merely scans again. In the
    // reverse order the new counts would be stored with the old list, hiding the change until the
    // timed rescan.
    const Json summary = co_await context.backend().get(u"/api/v1/shipments/summary"_s);
    const QString signature = merchantSummarySignature(summary);
    // Read once, so that the age test, the window, the fallback times and "full_at" all agree.
    const QDateTime now = context.now();
    // Returns without saving: refreshing "full_at" here would keep the last scan recent forever
    // and the timed rescan would never happen.
    if (merchantListUnchanged(before, signature, now)) co_return before.remembered;
    const QueryParams query = merchantListQuery(now);
    Json answer = co_await context.backend().get(u"/api/v1/shipments"_s, query);
    keepAskedNotificationRows(answer, askedRows(query));
    const MerchantShipmentScan scan = scanMerchantShipments(answer, before.snapshot, before.initialized, now);
    const QList<AppNotification> events = NotificationMemoryStore::merge(scan.changed, before.remembered);
    memory->save(key, merchantMemoryJson(signature, now, scan, events));
    co_return events;
}

// A source whose poll is one of the functions above.
class RememberingSource : public NotificationSource {
public:
    using Poll = QCoro::Task<QList<AppNotification>> (*)(NotificationSourceContext, std::shared_ptr<NotificationMemoryStore>,
                                                         QString);

    RememberingSource(AppNotificationKind kind, Poll poll, NotificationSourceContext context,
                      std::shared_ptr<NotificationMemoryStore> memory, QString key)
        : kind_(kind), poll_(poll), context_(std::move(context)), memory_(std::move(memory)), key_(std::move(key)) {}

    QList<AppNotificationKind> kinds() const override { return {kind_}; }
    QCoro::Task<QList<AppNotification>> fetch() const override { return poll_(context_, memory_, key_); }

private:
    AppNotificationKind kind_;
    // A plain function pointer carries no state, so everything a poll needs has to go through its
    // three arguments.
    Poll poll_;
    NotificationSourceContext context_;
    std::shared_ptr<NotificationMemoryStore> memory_;
    QString key_;
};

}  // namespace

// With 5 and 7 known and rows 7 and 9 in the answer, the new known list is 7, 9 and only
// "assign:9" appears. Id 5 is dropped without an event.
CourierAssignmentScan scanCourierAssignments(const Json& answer, const QStringList& previouslyKnown, bool initialized,
                                             const QDateTime& now) {
    const QSet<QString> before(previouslyKnown.cbegin(), previouslyKnown.cend());
    CourierAssignmentScan scan;
    QSet<QString> seen;
    for (const Json* row : notificationRows(answer)) {
        const QString id = notificationField(*row, "id");
        if (id.isEmpty()) continue;
        // A repeated row enters the known list once, and the list keeps the order of first
        // appearance.
        if (!seen.contains(id)) {
            seen.insert(id);
            scan.known.append(id);
        }
        // Comes after the id is recorded, so that a first poll reports nothing yet still learns
        // every id.
        if (!initialized || before.contains(id)) continue;
        scan.appeared.append({.id = u"assign:"_s + id,
                              .kind = AppNotificationKind::assignment,
                              .title = trText(u"شحنة جديدة في خط سيرك: "_s, u"New shipment on your route: "_s) +
                                       notificationField(*row, "tracking_number"),
                              .body = shipmentNotificationBody(*row),
                              .time = shipmentUpdatedAt(*row, now),
                              .route = courierHomeRoute(),
                              .status = notificationField(*row, "status")});
    }
    return scan;
}

// A shipment needs an earlier status to be reported. With 12 stored as "in_warehouse", a row of 12
// as "delivered" gives "shipment:12:delivered", while an unknown 13 as "delivered" only enters the
// snapshot.
MerchantShipmentScan scanMerchantShipments(const Json& answer, const QHash<QString, QString>& previousSnapshot,
                                           bool initialized, const QDateTime& now) {
    MerchantShipmentScan scan;
    for (const Json* row : notificationRows(answer)) {
        const QString id = notificationField(*row, "id");
        const QString status = notificationField(*row, "status");
        if (id.isEmpty() || status.isEmpty()) continue;
        // Recorded before the filter below; otherwise a status that is not reported would leave
        // the older one as baseline.
        scan.snapshot.append({id, status});
        const auto before = previousSnapshot.constFind(id);
        // The end test must come before *before is read.
        if (!initialized || before == previousSnapshot.cend() || *before == status ||
            !merchantReportedStatuses.contains(status))
            continue;
        const QString tracking = notificationField(*row, "tracking_number");
        // With the status in the id, each status of a shipment is an event of its own; coming back
        // to an earlier status gives the same id again.
        scan.changed.append({.id = u"shipment:"_s + id + u':' + status,
                             .kind = AppNotificationKind::shipment,
                             .title = trText(u"تحديث حالة الشحنة "_s + tracking,
                                                            u"Shipment "_s + tracking + u" updated"_s),
                             .body = shipmentNotificationBody(*row),
                             .time = shipmentUpdatedAt(*row, now),
                             .route = shipmentDetailsRoute(id),
                             .status = status});
    }
    return scan;
}

// Counts of 3 delivered and 1 lost give "delivered=3,lost=1". An empty "by_status" gives the same
// empty text as a missing one.
QString merchantSummarySignature(const Json& summaryAnswer) {
    if (!summaryAnswer.is_object()) return {};
    const auto data = summaryAnswer.find("data");
    if (data == summaryAnswer.end() || !data->is_object()) return {};
    const auto byStatus = data->find("by_status");
    if (byStatus == data->end() || !byStatus->is_object()) return {};
    QList<std::pair<QString, QString>> counts;
    for (auto it = byStatus->begin(); it != byStatus->end(); ++it)
        counts.append({QString::fromStdString(it.key()), jsonText(it.value())});
    // Makes the text independent of the object's iteration order, so that only a real difference
    // in counts changes the signature.
    std::sort(counts.begin(), counts.end());
    QStringList parts;
    for (const auto& [status, count] : counts) parts.append(status + u'=' + count);
    return parts.join(u","_s);
}

// The kind given here is what kinds() announces, so it must match the one scanCourierAssignments
// puts into its events.
std::shared_ptr<NotificationSource> courierAssignmentsSource(NotificationSourceContext context,
                                                             std::shared_ptr<NotificationMemoryStore> memory,
                                                             QString key) {
    return std::make_shared<RememberingSource>(AppNotificationKind::assignment, pollCourierAssignments,
                                               std::move(context), std::move(memory), std::move(key));
}

// The key must not be shared with a courier source: this memory holds "snapshot" and "signature",
// that one "known", and each save replaces the whole object.
std::shared_ptr<NotificationSource> merchantShipmentChangesSource(NotificationSourceContext context,
                                                                  std::shared_ptr<NotificationMemoryStore> memory,
                                                                  QString key) {
    return std::make_shared<RememberingSource>(AppNotificationKind::shipment, pollMerchantShipments,
                                               std::move(context), std::move(memory), std::move(key));
}

}  // namespace tarvo
