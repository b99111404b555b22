#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

struct Shipment;
struct ShipmentAttempt;

enum class ShipmentAttentionLevel { warning, critical };

// A warning about a shipment, its text already in the interface language.
struct ShipmentAttention {
    ShipmentAttentionLevel level;
    QString message;

    friend bool operator==(const ShipmentAttention&, const ShipmentAttention&) = default;
};

// What staff should look at before working on a shipment: loss or damage, failed or exhausted
// attempts, an overdue reschedule, a return waiting for its merchant, a courier who has not handed the
// shipment back, an active delivery without courier, incomplete contact details. Never fails.
class ShipmentAttentionInspector {
public:
    // In the order of those rules; the attempts are empty while they are not loaded.
    static QList<ShipmentAttention> inspect(const Shipment& shipment, const QList<ShipmentAttempt>& attempts);
};

}  // namespace tarvo
