#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct ShipmentRedistributionFailure {
    QString reason;
    std::optional<QString> trackingNumber;

    friend bool operator==(const ShipmentRedistributionFailure&, const ShipmentRedistributionFailure&) = default;
};

// What a redistribution did: how many shipments moved, and which could not.
struct ShipmentRedistributionResult {
    qint64 redistributed = 0;
    QList<ShipmentRedistributionFailure> failures;

    friend bool operator==(const ShipmentRedistributionResult&, const ShipmentRedistributionResult&) = default;
};

}  // namespace tarvo
