#pragma once

#include "core/utils/json.h"
#include "features/branches/data/models/metric_result.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

namespace tarvo {

// A branch's couriers in force now: primary members and temporary helpers (total = primary + helper).
struct CourierStats {
    qint64 total = 0;
    qint64 primary = 0;
    qint64 helper = 0;
    friend bool operator==(const CourierStats&, const CourierStats&) = default;
};

// The same for its operation staff and hub managers (managers by function are not counted).
struct StaffStats {
    qint64 total = 0;
    qint64 primary = 0;
    qint64 helper = 0;
    friend bool operator==(const StaffStats&, const StaffStats&) = default;
};

struct BranchMemberStats {
    CourierStats couriers;
    StaffStats staff;

    // Counts the membership rows (each with its profile under "profiles") in force at `now`: active (only
    // a JSON false is not), started (a start that does not read is ignored) and not ended (an end at `now`
    // is over), with a profile that is active and not disabled. Couriers, operation staff and hub managers
    // count as primary when the row is primary and its function neither "helper" nor "viewer", as helper
    // when it is not primary and its function is "helper"; a "manager" function never counts for staff.
    // Other roles and rows count nowhere. Never fails.
    static BranchMemberStats fromMembershipRows(const QList<Json>& rows, const QDateTime& now);
    friend bool operator==(const BranchMemberStats&, const BranchMemberStats&) = default;
};

// The overview's counters of one branch; one that fails never fails the others.
struct BranchOverviewData {
    MetricResult<CourierStats> couriers;
    MetricResult<StaffStats> staff;
    MetricResult<qint64> custodyShipments;  // shipments in the branch's operational custody
    MetricResult<qint64> activeRunsheets;
    MetricResult<qint64> incomingTransfers;  // open transfer manifests addressed to the branch
    friend bool operator==(const BranchOverviewData&, const BranchOverviewData&) = default;
};

}  // namespace tarvo
