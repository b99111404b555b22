/*
 * Builds a page of shipment history from a REST answer. Rows that name the same thing differently
 * are first rewritten to one set of event fields, and ShipmentTimelineEvent::fromJson then reads
 * that form. The page finally compares its row count and offset with the reported total to tell
 * whether more events follow.
 */
#include "features/shipment/data/models/shipment_timeline.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// Key order is priority: a row with both "note" and "reason" gives "note". The fallback, null by
// default, is used when no key is present.
Json firstPresent(const Json& row, std::initializer_list<const char*> keys, Json fallback = nullptr) {
    for (const char* key : keys)
        if (const Json* value = presentField(row, key)) return *value;
    return fallback;
}

// The REST rows name their fields in several ways; the event reads one.
Json eventForm(const Json& row) {
    Json event = Json::object();
    event["event_time"] = firstPresent(row, {"event_time", "created_at", "attempted_at"});
    // A row without a type counts as a status change, so isStatusEvent() holds for it.
    event["event_type"] = firstPresent(row, {"event_type"}, "status");
    const Json* status = presentField(row, "status");
    // The status text stands in for a missing title, and a row with neither gets an empty one.
    event["title"] = firstPresent(row, {"title"}, status ? Json(jsonText(*status)) : Json(""));
    event["body"] = firstPresent(row, {"body", "note", "reason"});
    event["actor_id"] = firstPresent(row, {"actor_id", "changed_by", "created_by"});
    event["hub_id"] = firstPresent(row, {"hub_id"});
    return event;
}

}  // namespace

ShipmentTimelineEvent ShipmentTimelineEvent::fromJson(const Json& json) {
    ShipmentTimelineEvent event;
    event.eventTime = lenientDateTimeField(presentField(json, "event_time"));
    event.eventType = anyTextField(presentField(json, "event_type")).value_or(QString());
    event.title = anyTextField(presentField(json, "title")).value_or(QString());
    event.body = anyTextField(presentField(json, "body")).value_or(QString());
    event.actorId = optionalTextField(presentField(json, "actor_id"), "actor_id");
    return event;
}

ShipmentTimelinePage ShipmentTimelinePage::fromRestAnswer(const Json& answer, qint64 offset) {
    ShipmentTimelinePage page;
    for (const Json* row : objectRowsUpTo(answer, shipmentTimelinePageSize))
        page.events.append(ShipmentTimelineEvent::fromJson(eventForm(*row)));
    const qint64 rows = page.events.size();
    // Without a "meta" total the row count stands in, so from offset 0 onwards hasMore stays
    // false.
    qint64 total = rows;
    const Json* meta = answer.is_object() ? presentField(answer, "meta") : nullptr;
    if (meta && meta->is_object()) {
        if (const auto count = optionalTruncatedField(presentField(*meta, "total"), "total")) total = *count;
    }
    // At offset 20 with 20 rows and a total of 45, 40 < 45 means more follow; at offset 40 the 5
    // remaining rows do not fill a page, so loading ends.
    page.hasMore = rows >= shipmentTimelinePageSize && offset + rows < total;
    return page;
}

}  // namespace tarvo
