/*
 * Wraps a Qt signal in one process-wide object created on first use: emitChange raises it, and
 * listen connects a callback with a queued connection, so the callback runs in the thread of its
 * context object.
 */
#include "core/network/laravel/laravel_auth_events.h"

namespace tarvo {

LaravelAuthEvents& LaravelAuthEvents::instance() {
    static LaravelAuthEvents events;
    return events;
}

void LaravelAuthEvents::emitChange(AuthChangeKind kind) { emit changed(AuthStateChange{kind}, QPrivateSignal()); }

QMetaObject::Connection LaravelAuthEvents::listen(QObject* context,
                                                   std::function<void(const AuthStateChange&)> listener) {
    return connect(this, &LaravelAuthEvents::changed, context,
                   [listener = std::move(listener)](const AuthStateChange& change) { listener(change); },
                   Qt::QueuedConnection);
}

}  // namespace tarvo
