#pragma once

#include "core/utils/json.h"

class QWidget;

namespace tarvo {

// "Recent Activity": one row per shipment of the statistics' list, in its order and without a limit (its
// waybill, customer and status, and the date part of its creation time as sent), or a grey line when the
// list is empty. Rows open nothing.
QWidget* recentActivityList(const Json& items);

}  // namespace tarvo
