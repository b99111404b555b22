#pragma once

#include "core/utils/json.h"

#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <exception>
#include <functional>
#include <memory>

namespace tarvo {

class LaravelTarvoBackend;

// One channel subscription: active from subscribe until unsubscribe or disconnect.
struct ReverbSubscription {
    bool active = false;
};

// The client side of the backend's websocket channels (the Pusher channel protocol). This build opens
// no connection: subscribing records the channel in the registry, messages are built and handed to the
// send step, which drops them, and no event ever reaches a subscriber. Live views show their REST
// snapshot instead.
class LaravelReverbClient {
public:
    using EventCallback = std::function<void(const Json& event)>;
    using ErrorCallback = std::function<void(std::exception_ptr error)>;
    // Where outgoing protocol messages go; without a connection nothing is sent.
    using MessageSink = std::function<void(const Json& message)>;

    // The REST client is not kept: only a connection would need it, to authorise private channels.
    explicit LaravelReverbClient(LaravelTarvoBackend& backend, MessageSink send = {});

    // Registers an active subscription unless the channel already has one. The callback is not kept,
    // since no event can arrive.
    QCoro::Task<void> subscribe(QString channel, EventCallback onEvent);
    // Removes the channel's subscription, makes it inactive and sends the unsubscribe message; a
    // channel that is not registered changes nothing and sends nothing.
    QCoro::Task<void> unsubscribe(QString channel);
    // Subscribes to the company's courier positions; neither callback is ever called.
    QCoro::Task<void> watchCourierLocations(QString companyId, EventCallback onEvent, ErrorCallback onError);
    // Ends every subscription and empties the registry.
    QCoro::Task<void> disconnect();
    QCoro::Task<void> dispose();

    // Registered channel names in the order they were first subscribed.
    QStringList channels() const;
    // The channel's subscription, null when it is not registered.
    std::shared_ptr<const ReverbSubscription> subscription(const QString& channel) const;

    // "private-courier-tracking." followed by the company id.
    static QString courierTrackingChannel(const QString& companyId);
    // {"event": "pusher:unsubscribe", "data": {"channel": channel}}.
    static Json unsubscribeMessage(const QString& channel);

private:
    using Entry = QPair<QString, std::shared_ptr<ReverbSubscription>>;

    // The channel's place in the registry, -1 when it is not registered.
    qsizetype indexOf(const QString& channel) const;

    QList<Entry> registry_;
    MessageSink send_;
};

}  // namespace tarvo
