#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One photographed handover of sacks: the courier's pickup or his delivery at the destination.
struct SackHandover {
    QString kind;  // "pickup" or "delivery"
    std::optional<QDateTime> at;  // local time
    std::optional<QString> courierName;
    std::optional<QString> recipientName;  // the receiver typed at delivery
    std::optional<QString> photoUrl;
    std::optional<double> lat;
    std::optional<double> lng;

    // Any kind but "delivery" counts as a pickup.
    bool isDelivery() const { return kind == u"delivery"; }

    // Never fails: unreadable times and numbers read as none, missing texts as none ("" for the kind).
    static SackHandover fromJson(const Json& json);
};

// A line-haul sack: on the backend a shipment record, so its id is a shipment id.
struct Sack {
    QString id;
    QList<SackHandover> handovers;  // in the answer's order

    // Never fails: a missing id reads as "", a "handovers" that is no list as none.
    static Sack fromJson(const Json& json);
};

}  // namespace tarvo
