#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// How a manifest travels with an outside carrier: its number there, the transport cost in the
// company's currency, the vehicle or line, the person in charge and notes.
struct ManifestTransportDetails {
    QString externalNumber;
    double externalCost = 0;
    QString vehicleNumber;
    QString driverName;
    QString driverPhone;
    QString notes;

    // "external_manifest_number" (trimmed, also when empty) and "external_cost" always, then each other
    // detail trimmed when it is not blank. The backend reads the number back as "external_tracking_number".
    Json toJson() const;
};

}  // namespace tarvo
