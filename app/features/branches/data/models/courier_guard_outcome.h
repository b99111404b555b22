#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// How the server placed the courier, from an answer's "assignment_mode".
enum class CourierAssignmentMode {
    branchPrimary,
    branchHelper,
    hqOverride,
    unassignedHubCompat,
    alreadyUnassigned,
    unknown
};

// "branch_primary", "branch_helper", "hq_override", "unassigned_hub_compat", "already_unassigned"; any
// other text, or none, is unknown.
CourierAssignmentMode courierAssignmentModeFromServer(const std::optional<QString>& text);

// How the courier change of one shipment ended. Never thrown: a refusal is an outcome.
struct CourierGuardOutcome {
    QString shipmentId;
    bool ok = false;
    QString errorCode;  // on failure a branch error code ("override_reason_required", ..., "unknown"); else empty
    QString message;    // on failure the message for the user; else empty
    CourierAssignmentMode mode = CourierAssignmentMode::unknown;  // on success, as the server answered

    friend bool operator==(const CourierGuardOutcome&, const CourierGuardOutcome&) = default;
};

// The outcome of a bulk courier assignment, one entry per shipment in the order given.
struct CourierBulkOutcome {
    QList<CourierGuardOutcome> outcomes;

    QList<CourierGuardOutcome> succeeded() const;
    QList<CourierGuardOutcome> failed() const;
    // Nothing failed (also for no shipments).
    bool allOk() const;
    // Some shipments failed, every one of them only for want of an override reason: the assignment may
    // be repeated for them with a reason.
    bool needsOverrideReason() const;

    friend bool operator==(const CourierBulkOutcome&, const CourierBulkOutcome&) = default;
};

}  // namespace tarvo
