#pragma once

#include "core/network/laravel/auth_state_change.h"

#include <QtCore/QObject>
#include <functional>

namespace tarvo {

// The process's one broadcast of sign-in and sign-out events. Listeners get each event later, from
// the event loop, never inside emitChange; an event goes to those listening when it was emitted, so
// nobody gets events from before they started listening.
class LaravelAuthEvents : public QObject {
    Q_OBJECT

public:
    static LaravelAuthEvents& instance();

    void emitChange(AuthChangeKind kind);
    // Calls `listener` for every later event until `context` is destroyed or the connection is
    // disconnected.
    QMetaObject::Connection listen(QObject* context, std::function<void(const AuthStateChange&)> listener);

signals:
    // Connect through listen(), which queues; a direct connection would break the promise above.
    void changed(const tarvo::AuthStateChange& change, QPrivateSignal);

private:
    LaravelAuthEvents() = default;
};

}  // namespace tarvo
