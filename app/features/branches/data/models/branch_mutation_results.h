#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>

namespace tarvo {

// A courier's open work as the staff changes weigh it.
struct ActiveWorkload {
    qint64 activeRunsheets = 0;
    qint64 activeShipments = 0;

    friend bool operator==(const ActiveWorkload&, const ActiveWorkload&) = default;
};

// The result maps of the staff changes. Reading one is strict: TypeError when a key it checks is
// missing or of another kind, FormatError when a date-time text does not read.

// Checks "profile_id" (text), "target_hub_id" (number) and "membership_id" (text); keeps nothing.
struct MoveBranchResult {
    static MoveBranchResult fromResultMap(const Json& result);
    friend bool operator==(const MoveBranchResult&, const MoveBranchResult&) = default;
};

// Checks "hub_id" (number), "manager_id" (text) and "membership_id" (text); keeps nothing.
struct ManagerAssignResult {
    static ManagerAssignResult fromResultMap(const Json& result);
    friend bool operator==(const ManagerAssignResult&, const ManagerAssignResult&) = default;
};

// Checks "membership_id" and "profile_id" (texts), "hub_id" (number), "started_at" and "ended_at"
// (date-time texts); keeps the end of the help period.
struct HelpGrantResult {
    QDateTime endedAt;

    static HelpGrantResult fromResultMap(const Json& result);
    friend bool operator==(const HelpGrantResult&, const HelpGrantResult&) = default;
};

}  // namespace tarvo
