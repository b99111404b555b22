#pragma once

#include "core/models/shipment_status.h"

#include <optional>

class QString;

namespace tarvo {

// The display labels of shipment statuses, in the seller wording when it is on. Without a language
// choice the label is English exactly when the interface language is English.
class ShipmentStatusLabel {
public:
    static QString forStatus(ShipmentStatus status, std::optional<bool> isEn = std::nullopt);
    // A stored text, looked up as it is (stored texts only, no trimming); an unknown one is its own
    // label and none gives an empty text.
    static QString forDbValue(const std::optional<QString>& dbValue, std::optional<bool> isEn = std::nullopt);
    // Any text that tryParseShipmentStatus reads; one that names no status comes back unchanged.
    static QString forAnyValue(const QString& value, std::optional<bool> isEn = std::nullopt);
};

}  // namespace tarvo
