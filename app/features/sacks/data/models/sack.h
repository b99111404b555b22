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

    bool operator==(const SackHandover&) const = default;
};

// Where a sack stands on its trip, tested in this order.
enum class SackStage {
    delivered,
    onTheWay,                 // with the courier, pickup photographed
    withCourierNotPictured,   // with the courier, pickup not photographed yet
    waitingForCourier,        // no courier yet
    waitingToGoOut,           // a courier is named, not out yet
};

// A line-haul sack: on the backend a shipment record, so its id is a shipment id and its status a
// shipment status.
struct Sack {
    QString id;
    QString trackingNumber;
    QString code;  // printed large on the label
    QString status;
    QString merchantName;  // the company that owns it
    QString origin;
    QString destination;
    QString city;  // the governorate where it is unloaded
    std::optional<qint64> pieces;  // parcels inside
    std::optional<QString> courierId;
    std::optional<QString> courierName;
    std::optional<QString> receiverGroupName;
    std::optional<QDateTime> createdAt;  // local times
    std::optional<QDateTime> pickedUpAt;  // set once the pickup was photographed
    std::optional<QDateTime> deliveredAt;
    QList<SackHandover> handovers;  // in the answer's order

    // The destination, with the city in parentheses unless it is empty or the destination already holds it.
    QString place() const;
    bool isWithCourier() const;
    SackStage stage() const;
    // Whether the text, normalised, is this sack's normalised code or tracking number; never for a blank text.
    bool matches(const QString& typed) const;

    // Never fails: missing texts read as "", unreadable numbers and times as none, a "handovers" that is
    // no list as none.
    static Sack fromJson(const Json& json);

    bool operator==(const Sack&) const = default;
};

}  // namespace tarvo
