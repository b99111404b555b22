#pragma once

#include "framework/platform/connectivity_plugin.h"

#include <QtNetwork/QNetworkInformation>

namespace tarvo::host {

// The connection kinds for what QNetworkInformation reports; an unknown state counts as online.
QList<ConnectionKind> connectionKindsFor(QNetworkInformation::Reachability reachability,
                                         QNetworkInformation::TransportMedium medium);

// The backend is loaded when first asked for: loading its plug-ins at start delayed the first frame.
class QtConnectivity : public ConnectivityPlugin {
public:
    bool isAvailable() const override { return information() != nullptr; }
    QList<ConnectionKind> currentKinds() const override;
    void setChangeHandler(std::function<void(const QList<ConnectionKind>&)> handler) override;

private:
    QNetworkInformation* information() const;

    mutable QObject context_;  // ends the connections with this object
    mutable QNetworkInformation* information_ = nullptr;
    mutable bool lookedUp_ = false;
    std::function<void(const QList<ConnectionKind>&)> handler_;
};

}  // namespace tarvo::host
