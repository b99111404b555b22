/*
 * Reads the server's assignment mode and answers questions about a bulk result. The lists and
 * verdicts are computed from `outcomes` on each call, so nothing cached can go stale when that
 * list changes.
 */
#include "features/branches/data/models/courier_guard_outcome.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarvo {

namespace {

// Returns copies in their original order, so the first failure here is also the first among the
// shipments.
QList<CourierGuardOutcome> outcomesWithFlag(const QList<CourierGuardOutcome>& outcomes, bool ok) {
    QList<CourierGuardOutcome> chosen;
    for (const auto& outcome : outcomes)
        if (outcome.ok == ok) chosen << outcome;
    return chosen;
}

}  // namespace

CourierAssignmentMode courierAssignmentModeFromServer(const std::optional<QString>& text) {
    using enum CourierAssignmentMode;
    static const std::array<std::pair<QString, CourierAssignmentMode>, 5> modes{{
        {u"branch_primary"_s, branchPrimary},
        {u"branch_helper"_s, branchHelper},
        {u"hq_override"_s, hqOverride},
        {u"unassigned_hub_compat"_s, unassignedHubCompat},
        {u"already_unassigned"_s, alreadyUnassigned},
    }};
    // The match is exact, with no trimming or case folding: "Branch_Primary" ends as unknown.
    if (text)
        for (const auto& [server, mode] : modes)
            if (server == *text) return mode;
    return unknown;
}

QList<CourierGuardOutcome> CourierBulkOutcome::succeeded() const { return outcomesWithFlag(outcomes, true); }

QList<CourierGuardOutcome> CourierBulkOutcome::failed() const { return outcomesWithFlag(outcomes, false); }

bool CourierBulkOutcome::allOk() const {
    return std::all_of(outcomes.begin(), outcomes.end(), [](const CourierGuardOutcome& outcome) { return outcome.ok; });
}

bool CourierBulkOutcome::needsOverrideReason() const {
    const QList<CourierGuardOutcome> failures = failed();
    // all_of is true for an empty list, so without the first test a full success would ask for a
    // reason. Two failures with only one "override_reason_required" give false.
    return !failures.isEmpty() && std::all_of(failures.begin(), failures.end(), [](const CourierGuardOutcome& outcome) {
        return outcome.errorCode == u"override_reason_required";
    });
}

}  // namespace tarvo
