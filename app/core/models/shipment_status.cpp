/*
 * Ties each shipment status to its database text and its code name through one table. Lookups by
 * status index the table directly, and lookups by text scan it. The readers differ on unknown
 * text: parseShipmentStatus falls back to created, while tryParseShipmentStatus and
 * shipmentStatusFromName return nothing.
 */
#include "core/models/shipment_status.h"

#include <array>

namespace tarvo {

namespace {

struct StatusNames {
    ShipmentStatus status;
    const char* dbValue;
    const char* name;
};

// Rows must stand in the order of the enumeration, since a status is used as the index. A surplus
// row does not compile, but a missing one is silently filled with null names.
constexpr std::array<StatusNames, shipmentStatusCount> statusNames{{
    {ShipmentStatus::created, "created", "created"},
    {ShipmentStatus::pendingPickup, "pending_pickup", "pendingPickup"},
    {ShipmentStatus::inWarehouse, "in_warehouse", "inWarehouse"},
    {ShipmentStatus::processing, "processing", "processing"},
    {ShipmentStatus::outForDelivery, "out_for_delivery", "outForDelivery"},
    {ShipmentStatus::delivered, "delivered", "delivered"},
    {ShipmentStatus::partialDelivered, "partial_delivered", "partialDelivered"},
    {ShipmentStatus::returned, "returned", "returned"},
    {ShipmentStatus::returnInWarehouse, "return_in_warehouse", "returnInWarehouse"},
    {ShipmentStatus::lineInWarehouse, "line_in_warehouse", "lineInWarehouse"},
    {ShipmentStatus::notReceivedFromCourier, "not_received_from_courier", "notReceivedFromCourier"},
    {ShipmentStatus::returnedToMerchant, "returned_to_merchant", "returnedToMerchant"},
    {ShipmentStatus::rescheduled, "rescheduled", "rescheduled"},
    {ShipmentStatus::lost, "lost", "lost"},
    {ShipmentStatus::damaged, "damaged", "damaged"},
}};

// Takes either spelling in exact letter case: "in_warehouse" and "inWarehouse" find the same
// status, "In_Warehouse" finds none.
std::optional<ShipmentStatus> statusNamed(const QString& text) {
    for (const auto& names : statusNames)
        if (text == QLatin1String(names.dbValue) || text == QLatin1String(names.name)) return names.status;
    return std::nullopt;
}

}  // namespace

QString shipmentStatusDbValue(ShipmentStatus status) {
    // The index is not checked, so the status must be a real member of the enumeration, not a
    // number cast to it.
    return QString::fromLatin1(statusNames[static_cast<std::size_t>(status)].dbValue);
}

QString shipmentStatusName(ShipmentStatus status) {
    return QString::fromLatin1(statusNames[static_cast<std::size_t>(status)].name);
}

// Matches the code name alone, so "pendingPickup" is found and "pending_pickup" is not.
std::optional<ShipmentStatus> shipmentStatusFromName(const QString& name) {
    for (const auto& names : statusNames)
        if (name == QLatin1String(names.name)) return names.status;
    return std::nullopt;
}

ShipmentStatus parseShipmentStatus(const std::optional<QString>& text) {
    if (!text) return ShipmentStatus::created;
    // The text is not trimmed here: " delivered " reads as created, whereas tryParseShipmentStatus
    // gives delivered for it.
    return statusNamed(*text).value_or(ShipmentStatus::created);
}

std::optional<ShipmentStatus> tryParseShipmentStatus(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return statusNamed(trimmed);
}

}  // namespace tarvo
