#pragma once

#include "core/utils/json.h"

namespace tarvo {

struct ShipmentQuery;

// The device's own JSON form of a shipment query (saved filters): all twenty keys in a fixed order, absent
// values as null, enumerations by their names ("outForDelivery", "createdAt"), never the backend's texts.
// Dates keep their zone: a UTC date ends in "Z", a local one carries no offset.
namespace ShipmentQueryCodec {

Json toJson(const ShipmentQuery& query);

// Reads what toJson writes, tolerantly: a key of the wrong kind reads as its default, unknown status names
// are skipped. Throws FormatError when the value is no object, when "statuses" is neither a list nor null,
// or when "min_attempts" or "page_size" is neither a number nor null: such an entry is unreadable.
ShipmentQuery fromJson(const Json& map);

}  // namespace ShipmentQueryCodec

}  // namespace tarvo
