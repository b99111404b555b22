#pragma once

#include "core/utils/json.h"

namespace tarvo {

// The dashboard's statistics: one flat object of counts (and, company-wide, the recent shipments). Counts
// are read as JSON numbers cut toward zero, a missing or null one as 0; a count of another kind (a number
// sent as text) throws TypeError.

// From the backend's dashboard object, for the platform owner, administrators and operation staff:
// "total_shipments", "active_shipments" (active and in transit), "delivered", "returned", "active" (active
// alone), "pending", "in_transit", "created_today", "delivered_today", "returned_today", "total_users" and
// "recent_activity" (the reply's list unchanged, an empty list without one).
Json companyWideDashboardStats(const Json& reply);

// From the period summary, for every other role: "total" and the sums of the "by_status" counts of each
// group ("delivered", "returned", "in_transit", "pending", "active"). Lost and damaged shipments count in
// the total only.
Json periodDashboardStats(const Json& summary);

}  // namespace tarvo
