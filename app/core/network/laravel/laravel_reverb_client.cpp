/*
 * Keeps an ordered registry that pairs each channel name with a shared subscription object.
 * subscription() hands out the very object the registry holds, so a caller that keeps it sees
 * active turn false once unsubscribe or disconnect drops the channel. Only unsubscribe builds a
 * message; subscribing and disconnecting change the registry alone.
 */
#include "core/network/laravel/laravel_reverb_client.h"

#include <QtCore/QStringList>
#include <algorithm>

namespace tarvo {

LaravelReverbClient::LaravelReverbClient(LaravelTarvoBackend& /*backend*/, MessageSink send)
    : send_(std::move(send)) {}

QCoro::Task<void> LaravelReverbClient::subscribe(QString channel, EventCallback /*onEvent*/) {
    const auto index = indexOf(channel);
    // A repeated subscribe keeps the object earlier callers may hold. Subscriptions are not
    // counted, so a single unsubscribe ends the channel for all of them.
    if (index >= 0 && registry_[index].second->active) co_return;
    auto fresh = std::make_shared<ReverbSubscription>(ReverbSubscription{true});
    if (index >= 0)
        registry_[index].second = std::move(fresh);  // keeps the channel's place
    else
        registry_.append({std::move(channel), std::move(fresh)});
}

QCoro::Task<void> LaravelReverbClient::unsubscribe(QString channel) {
    const auto index = indexOf(channel);
    if (index < 0) co_return;
    // Taken out of the registry first, so by the time the sink runs the channel is gone from
    // channels() and its subscription is already inactive.
    const auto removed = registry_.takeAt(index).second;
    removed->active = false;
    if (send_) send_(unsubscribeMessage(channel));
}

QCoro::Task<void> LaravelReverbClient::watchCourierLocations(QString companyId, EventCallback onEvent,
                                                             ErrorCallback /*onError*/) {
    auto channel = courierTrackingChannel(companyId);
    co_await subscribe(std::move(channel), std::move(onEvent));
}

QCoro::Task<void> LaravelReverbClient::disconnect() {
    // The flags are cleared before the registry, because a subscription held elsewhere outlives
    // its entry and would otherwise go on reading as active.
    for (const auto& entry : std::as_const(registry_)) entry.second->active = false;
    registry_.clear();
    co_return;
}

QCoro::Task<void> LaravelReverbClient::dispose() {
    co_await disconnect();
}

QStringList LaravelReverbClient::channels() const {
    QStringList names;
    for (const auto& entry : registry_) names.append(entry.first);
    return names;
}

std::shared_ptr<const ReverbSubscription> LaravelReverbClient::subscription(const QString& channel) const {
    const auto index = indexOf(channel);
    return index < 0 ? nullptr : registry_[index].second;
}

QString LaravelReverbClient::courierTrackingChannel(const QString& companyId) {
    return u"private-courier-tracking."_s + companyId;
}

Json LaravelReverbClient::unsubscribeMessage(const QString& channel) {
    Json data = Json::object();
    data["channel"] = channel;
    Json message = Json::object();
    message["event"] = "pusher:unsubscribe";
    message["data"] = std::move(data);
    return message;
}

qsizetype LaravelReverbClient::indexOf(const QString& channel) const {
    const auto entry = std::find_if(registry_.cbegin(), registry_.cend(),
                                    [&channel](const Entry& candidate) { return candidate.first == channel; });
    // The distance from the start is the index. subscribe appends a name only when this finds
    // none, so the first match is the only one.
    return entry == registry_.cend() ? -1 : entry - registry_.cbegin();
}

}  // namespace tarvo
