#pragma once

#include "framework/platform/connectivity_plugin.h"

#include <QtNetwork/QNetworkInformation>

namespace tarvo::host {

// The connection kinds for what QNetworkInformation reports; an unknown state counts as online.
QList<ConnectionKind> connectionKindsFor(QNetworkInformation::Reachability reachability,
                                         QNetworkInformation::TransportMedium medium);

class QtConnectivity : public ConnectivityPlugin {
public:
    QtConnectivity();
    bool isAvailable() const override { return information_ != nullptr; }
    QList<ConnectionKind> currentKinds() const override;
    void setChangeHandler(std::function<void(const QList<ConnectionKind>&)> handler) override;

private:
    QObject context_;  // ends the connections with this object
    QNetworkInformation* information_ = nullptr;
    std::function<void(const QList<ConnectionKind>&)> handler_;
};

}  // namespace tarvo::host
