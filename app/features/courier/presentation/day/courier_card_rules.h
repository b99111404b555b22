#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace tarvo {

enum class AppStatusKind;
enum class ShipmentStatus;
struct Shipment;

// What the courier should know of the consignee before going: several attempts already, confirm first,
// or nothing special.
struct CourierCustomerSignal {
    QString label;  // in the interface language
    quint32 colour;
    QString icon;   // a Material icon name
    friend bool operator==(const CourierCustomerSignal&, const CourierCustomerSignal&) = default;
};
CourierCustomerSignal courierCustomerSignal(const Shipment& shipment);

// The chip colours of a status on the courier's cards.
AppStatusKind courierStatusChipKind(ShipmentStatus status);

// The card's start-side stripe: blue for an active shipment, amber for an active rescheduled one, grey in
// the history.
quint32 courierCardStripe(const Shipment& shipment, bool active);

// Partial delivery is offered only when the shipment says so in as many words.
bool courierAllowsPartial(const Shipment& shipment);

}  // namespace tarvo
