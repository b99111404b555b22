/*
 * Counts the parts found by adding presence tests as 0 or 1; an optional holding an empty text
 * still counts.
 */
#include "features/shipment/data/models/intake/parsed_order.h"

namespace tarvo {

int ParsedOrder::filledCount() const {
    return int(name.has_value()) + int(phone.has_value()) + int(address.has_value()) +
           int(governorate.has_value() || area.has_value()) + int(amount.has_value()) + int(notes.has_value());
}

}  // namespace tarvo
