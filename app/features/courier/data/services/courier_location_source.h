#pragma once

#include "features/courier/data/services/courier_route_ordering.h"

#include <qcoro/qcorotask.h>
#include <chrono>
#include <optional>

namespace tarvo {

// Why no position is known for ordering the courier's list.
enum class CourierLocationIssue { permissionNotGranted, serviceDisabled, unavailable };

// A position, or why there is none.
struct CourierLocationResult {
    std::optional<CourierPosition> position;
    std::optional<CourierLocationIssue> issue;

    static CourierLocationResult failed(CourierLocationIssue issue) { return {std::nullopt, issue}; }
    friend bool operator==(const CourierLocationResult&, const CourierLocationResult&) = default;
};

// Where the position for ordering the list comes from.
class CourierLocationSource {
public:
    virtual ~CourierLocationSource() = default;
    // Never fails: a failure is an issue of the result.
    virtual QCoro::Task<CourierLocationResult> currentPositionIfPermitted() = 0;
};

// The device's position without asking for the permission (it is asked when the courier goes on duty):
// none without a granted permission or with the location service off; else a fix within the limit, or
// the last known position.
class DeviceCourierLocationSource : public CourierLocationSource {
public:
    static constexpr std::chrono::milliseconds fixLimit = std::chrono::seconds(12);

    QCoro::Task<CourierLocationResult> currentPositionIfPermitted() override;
};

}  // namespace tarvo
