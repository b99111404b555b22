// The live map's courier rows under the events of the tracking channel: each element of a JSON list (or
// the value itself) is applied as one event. Nothing fails; every list handed out holds one row per
// courier, each with its courier id, newest "last_seen_at" text first, the courier's latest event as its
// row; once the watch stops, nothing more is handed out.
#include "core/utils/json_record_fields.h"
#include "core/utils/outside_json.h"
#include "features/courier_tracking/data/repositories/courier_live_rows_watch.h"
#include "fuzz_check.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <memory>

using namespace tarvo;

namespace {

QString courierIdOf(const Json& row) {
    return row.is_object() ? anyTextField(presentField(row, "courier_id")).value_or(QString()) : QString();
}

QString lastSeenOf(const Json& row) { return anyTextField(presentField(row, "last_seen_at")).value_or(u"null"_s); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Json> value =
        parseOutsideJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!value) return 0;
    QList<Json> events;
    if (value->is_array()) {
        for (const Json& element : *value) events.append(element);
    } else {
        events.append(*value);
    }

    QList<Json> latest;
    int handedOut = 0;
    auto watch = std::make_shared<CourierLiveRowsWatch>(
        u"co-1"_s, nullptr,
        [&](QList<Json> rows) {
            latest = std::move(rows);
            ++handedOut;
        },
        [](std::exception_ptr) { fuzz::require(false, "an event is never a failure"); });
    QHash<QString, Json> expected;  // each courier's latest event
    for (const Json& event : events) {
        const int before = handedOut;
        watch->applyEvent(event);
        const QString id = courierIdOf(event);
        if (id.isEmpty()) {
            fuzz::require(handedOut == before, "an event without a courier changes nothing");
            continue;
        }
        expected.insert(id, event);
        fuzz::require(handedOut == before + 1, "an event hands out the rows");
        fuzz::require(latest.size() == expected.size(), "one row per courier");
        QSet<QString> seen;
        for (qsizetype i = 0; i < latest.size(); ++i) {
            const QString rowId = courierIdOf(latest[i]);
            fuzz::require(!rowId.isEmpty() && !seen.contains(rowId), "each row names a courier of its own");
            seen.insert(rowId);
            if (i > 0) fuzz::require(lastSeenOf(latest[i - 1]) >= lastSeenOf(latest[i]), "the newest comes first");
            const Json& from = expected.value(rowId);
            fuzz::require(latest[i].value("last_seen_at", Json()) == from.value("last_seen_at", Json()),
                          "a courier's row is its latest event");
        }
    }
    watch->stop();
    const int stoppedAt = handedOut;
    for (const Json& event : events) watch->applyEvent(event);
    fuzz::require(handedOut == stoppedAt, "a stopped watch hands out nothing");
    return 0;
}
