#pragma once

#include "features/shipment/data/models/shipment_page_cursor.h"
#include "framework/state/page_position.h"

namespace tarvo {

// The cursors that led to the shipment page shown.
using ShipmentPageStack = PageCursorStack<ShipmentPageCursor>;

}  // namespace tarvo
