/*
 * Loads a snapshot of courier rows over REST, then merges channel events into the same store. Both
 * paths run through store() and emitRows(), so a listener gets a full sorted list each time
 * instead of a difference. The stopped flag is tested again after points where outside code may
 * have run, since a listener can stop the watch while the snapshot loads or from inside its own
 * callback.
 */
#include "features/courier_tracking/data/repositories/courier_live_rows_watch.h"

#include "core/network/laravel/apis/laravel_courier_api.h"
#include "core/network/laravel/laravel_reverb_client.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json_record_fields.h"
#include "framework/async/launch.h"

#include <algorithm>

namespace tarvo {

namespace {

std::optional<QString> courierIdOf(const Json& row) {
    // The object check comes first, so a list or a bare value is dropped instead of being searched
    // for fields.
    const std::optional<QString> id = row.is_object() ? anyTextField(presentField(row, "courier_id")) : std::nullopt;
    if (!id || id->isEmpty()) return std::nullopt;
    return id;
}

// Compared as plain texts, as the backend writes them; a missing time sorts as "null".
QString lastSeenText(const Json& row) { return anyTextField(presentField(row, "last_seen_at")).value_or(u"null"_s); }

// Both parameters are taken by value: the coroutine's frame keeps the client alive even when the
// watch that launched it is gone.
QCoro::Task<void> closeChannel(std::shared_ptr<LaravelReverbClient> channel, QString name) {
    try {
        co_await channel->unsubscribe(name);
    } catch (...) {
        // Leaving the channel is best effort; disposing still ends every subscription.
    }
    co_await channel->dispose();
}

}  // namespace

CourierLiveRowsWatch::CourierLiveRowsWatch(QString companyId, std::shared_ptr<LaravelReverbClient> channel,
                                           OnRows onRows, OnError onError)
    : companyId_(std::move(companyId)), channel_(std::move(channel)), onRows_(std::move(onRows)),
      onError_(std::move(onError)) {}

QCoro::Task<void> CourierLiveRowsWatch::start() {
    const std::shared_ptr<CourierLiveRowsWatch> self = shared_from_this();  // held while the snapshot loads
    if (companyId_.isEmpty()) {
        if (!stopped_) onRows_({});
        co_return;
    }
    try {
        Json filters = Json::object();
        filters["company_id"] = companyId_;
        const QList<Json> snapshot = co_await LaravelCourierApi(LaravelScope::backend()).locations(filters);
        if (stopped_) co_return;  // left meanwhile: the answer is dropped and no channel is registered
        for (const Json& row : snapshot)
            if (const std::optional<QString> id = courierIdOf(row)) store(*id, row);
        emitRows();
        if (stopped_) co_return;  // the listener left on this very list
        // The callbacks hold the watch weakly, because the watch owns the client they are handed
        // to; a strong pointer kept there could hold both alive in a ring.
        const std::weak_ptr<CourierLiveRowsWatch> weak = weak_from_this();
        LaravelReverbClient::EventCallback onEvent = [weak](const Json& event) {
            if (const auto watch = weak.lock()) watch->applyEvent(event);
        };
        LaravelReverbClient::ErrorCallback onError = [weak](std::exception_ptr error) {
            if (const auto watch = weak.lock(); watch && !watch->stopped_) watch->onError_(std::move(error));
        };
        co_await channel_->watchCourierLocations(companyId_, std::move(onEvent), std::move(onError));
    } catch (...) {
        // This also receives an exception thrown by onRows_ while the snapshot is handed out, not
        // just a failed request.
        if (!stopped_) onError_(std::current_exception());
    }
}

void CourierLiveRowsWatch::stop() {
    // The exchange sets the flag before anything else and makes a second call do nothing, so the
    // channel is closed at most once.
    if (std::exchange(stopped_, true) || !channel_) return;
    launch(closeChannel(channel_, LaravelReverbClient::courierTrackingChannel(companyId_)),
           "Closing the courier tracking channel");
}

void CourierLiveRowsWatch::applyEvent(const Json& event) {
    const std::optional<QString> id = courierIdOf(event);
    if (!id || stopped_) return;
    Json row = event;
    const Json* updated = presentField(event, "updated_at");
    row["updated_at"] = updated ? *updated : event.value("last_seen_at", Json());
    store(*id, std::move(row));
    emitRows();
}

// order_ and rows_ must hold the same ids. A known courier's row is replaced without touching
// order_, so the id stays listed once, at its first place.
void CourierLiveRowsWatch::store(const QString& courierId, Json row) {
    if (!rows_.contains(courierId)) order_.append(courierId);
    rows_.insert(courierId, std::move(row));
}

void CourierLiveRowsWatch::emitRows() {
    if (stopped_) return;
    QList<Json> rows;
    rows.reserve(order_.size());
    for (const QString& id : std::as_const(order_)) rows.append(rows_.value(id));
    // Text order equals time order only while the times share one format: "2024-05-02T10:00" sorts
    // before "2024-05-02T09:00" here. Equal texts keep the first-seen order, as the sort is
    // stable.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Json& a, const Json& b) { return lastSeenText(a) > lastSeenText(b); });
    onRows_(std::move(rows));
}

}  // namespace tarvo
