#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One event of a shipment's history.
struct ShipmentTimelineEvent {
    std::optional<QDateTime> eventTime;
    QString eventType;  // "status", "edit", ...
    QString title;
    QString body;
    std::optional<QString> actorId;

    // Times and texts are read tolerantly; an "actor_id" that is no text throws TypeError.
    static ShipmentTimelineEvent fromJson(const Json& json);
    bool isStatusEvent() const { return eventType == u"status"; }
    bool isEditEvent() const { return eventType == u"edit"; }

    friend bool operator==(const ShipmentTimelineEvent&, const ShipmentTimelineEvent&) = default;
};

// A timeline page holds this many events; a shorter one is the last.
inline constexpr int shipmentTimelinePageSize = 20;

struct ShipmentTimelinePage {
    QList<ShipmentTimelineEvent> events;
    bool hasMore = false;

    // The REST answer of the page that starts at `offset`: each row of "data", up to a page of them, in
    // the event form (the time from "event_time", "created_at" or "attempted_at", a status row as a
    // "status" event titled by its status, the body from "body", "note" or "reason", the actor from
    // "actor_id", "changed_by" or "created_by"). More follow when the page is full and "meta" "total" (else the row
    // count) lies beyond it; a total that is no number throws TypeError.
    static ShipmentTimelinePage fromRestAnswer(const Json& answer, qint64 offset);

    friend bool operator==(const ShipmentTimelinePage&, const ShipmentTimelinePage&) = default;
};

// One shipment's timeline as far as it is loaded; the default value is the empty state.
struct ShipmentTimelineState {
    QList<ShipmentTimelineEvent> events;
    bool hasMore = false;
    bool isLoadingMore = false;
    qint64 loadedCount = 0;  // the offset of the next page

    friend bool operator==(const ShipmentTimelineState&, const ShipmentTimelineState&) = default;
};

}  // namespace tarvo
