#pragma once

#include <QtCore/QList>
#include <functional>

namespace tarvo {

enum class ConnectionKind { none, wifi, ethernet, mobile, vpn, other, unknown };

// True unless the probe reports that there is no connection at all; an unknown state counts as online.
inline bool isOnline(const QList<ConnectionKind>& kinds) {
    for (ConnectionKind kind : kinds)
        if (kind != ConnectionKind::none) return true;
    return kinds.isEmpty();
}

class ConnectivityPlugin {
public:
    virtual ~ConnectivityPlugin() = default;
    virtual bool isAvailable() const { return false; }
    virtual QList<ConnectionKind> currentKinds() const { return {ConnectionKind::unknown}; }
    // Called on the UI thread whenever the kinds change; an empty function removes the handler.
    virtual void setChangeHandler(std::function<void(const QList<ConnectionKind>&)> handler) { (void)handler; }
};

}  // namespace tarvo
