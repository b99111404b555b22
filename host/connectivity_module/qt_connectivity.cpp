/*
 * Reports the connection kind from QNetworkInformation. information() looks the backend up once,
 * on first use, and connects its change signals; each signal then passes freshly read kinds to the
 * handler.
 */
#include "qt_connectivity.h"

namespace tarvo::host {

QList<ConnectionKind> connectionKindsFor(QNetworkInformation::Reachability reachability,
                                         QNetworkInformation::TransportMedium medium) {
    using R = QNetworkInformation::Reachability;
    using M = QNetworkInformation::TransportMedium;
    // Reachability decides before the medium: Disconnected with WiFi still gives none.
    if (reachability == R::Disconnected) return {ConnectionKind::none};
    if (reachability == R::Unknown) return {ConnectionKind::unknown};
    switch (medium) {
    case M::Ethernet: return {ConnectionKind::ethernet};
    case M::WiFi: return {ConnectionKind::wifi};
    case M::Cellular: return {ConnectionKind::mobile};
    case M::Bluetooth: return {ConnectionKind::other};
    case M::Unknown: break;
    }
    // Reached when there is some reachability but the medium is not known.
    return {ConnectionKind::other};
}

QNetworkInformation* QtConnectivity::information() const {
    if (lookedUp_) return information_;
    // Set before the attempt, so a failed load is not repeated and later calls return null at
    // once.
    lookedUp_ = true;
    if (QNetworkInformation::loadDefaultBackend() || QNetworkInformation::instance())
        information_ = QNetworkInformation::instance();
    if (!information_) return nullptr;
    auto notify = [this] {
        // The handler is looked up when a signal arrives, so a replaced one takes effect without
        // reconnecting.
        if (handler_) handler_(currentKinds());
    };
    QObject::connect(information_, &QNetworkInformation::reachabilityChanged, &context_, notify);
    QObject::connect(information_, &QNetworkInformation::transportMediumChanged, &context_, notify);
    return information_;
}

QList<ConnectionKind> QtConnectivity::currentKinds() const {
    const QNetworkInformation* now = information();
    if (!now) return {ConnectionKind::unknown};
    return connectionKindsFor(now->reachability(), now->transportMedium());
}

void QtConnectivity::setChangeHandler(std::function<void(const QList<ConnectionKind>&)> handler) {
    // Stored before the lookup, so the handler is in place once the signals are connected.
    handler_ = std::move(handler);
    information();  // from now on its changes are reported
}

}  // namespace tarvo::host
