/*
 * Turns Qt's network state into connection kinds, on request through currentKinds() and on change
 * through the handler. Both routes use the same mapping, so they agree.
 */
#include "qt_connectivity.h"

namespace tarvo::host {

QList<ConnectionKind> connectionKindsFor(QNetworkInformation::Reachability reachability,
                                         QNetworkInformation::TransportMedium medium) {
    using R = QNetworkInformation::Reachability;
    using M = QNetworkInformation::TransportMedium;
    // Reachability outranks the medium: Disconnected over WiFi gives none, not wifi.
    if (reachability == R::Disconnected) return {ConnectionKind::none};
    if (reachability == R::Unknown) return {ConnectionKind::unknown};
    switch (medium) {
    case M::Ethernet: return {ConnectionKind::ethernet};
    case M::WiFi: return {ConnectionKind::wifi};
    case M::Cellular: return {ConnectionKind::mobile};
    case M::Bluetooth: return {ConnectionKind::other};
    case M::Unknown: break;
    }
    return {ConnectionKind::other};
}

QtConnectivity::QtConnectivity() {
    // An instance may exist even when loading reports failure, so it is asked for either way.
    if (QNetworkInformation::loadDefaultBackend() || QNetworkInformation::instance())
        information_ = QNetworkInformation::instance();
    // Without an instance nothing is connected: the handler is never called and currentKinds()
    // answers unknown.
    if (!information_) return;
    // Looks up handler_ at each change, so a handler may be set, replaced or cleared after
    // construction.
    auto notify = [this] {
        if (handler_) handler_(currentKinds());
    };
    QObject::connect(information_, &QNetworkInformation::reachabilityChanged, &context_, notify);
    QObject::connect(information_, &QNetworkInformation::transportMediumChanged, &context_, notify);
}

QList<ConnectionKind> QtConnectivity::currentKinds() const {
    if (!information_) return {ConnectionKind::unknown};
    return connectionKindsFor(information_->reachability(), information_->transportMedium());
}

void QtConnectivity::setChangeHandler(std::function<void(const QList<ConnectionKind>&)> handler) {
    // The new handler is not called at once; it first hears of the next change.
    handler_ = std::move(handler);
}

}  // namespace tarvo::host
