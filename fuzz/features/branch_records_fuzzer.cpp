// The branch records read strictly from the backend (memberships, manager parity, candidates, staff
// scope and telemetry rows, a branch's courier, staff and assignment memberships, the results of the
// staff changes), the tolerant member counts and page totals of the workspace, and the follow-up
// answers: each reads or refuses with a TypeError or a FormatError, and never fails otherwise. The first
// byte picks the reader; the rest is the JSON.
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/branches/data/models/branch_assignment_models.h"
#include "features/branches/data/models/branch_candidate.h"
#include "features/branches/data/models/branch_courier_item.h"
#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/branch_membership.h"
#include "features/branches/data/models/branch_mutation_results.h"
#include "features/branches/data/models/branch_overview_data.h"
#include "features/branches/data/models/branch_staff_member_item.h"
#include "features/branches/data/models/legacy_usage_entry.h"
#include "features/branches/data/models/staff_scope_report_entry.h"
#include "features/branches/data/repositories/branch_workspace_repository.h"
#include "features/branches/data/repositories/employee_followup_repository.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

// Membership checks depend on the current time, so they are given this constant one; with the real
// clock a saved input could pass today and fail later.
const QDateTime& fuzzNow() {
    static const QDateTime now = QDateTime::fromString(u"2024-06-01T12:00:00Z"_s, Qt::ISODate);
    return now;
}

// Anything but an object is left out before the reader is called, so these checks say nothing
// about how such rows are handled.
void checkCourier(const Json& row) {
    if (!row.is_object()) return;
    const BranchCourierItem item = BranchCourierItem::fromMembershipJson(row, fuzzNow());
    // Trimming first makes a name of blanks alone count as missing.
    fuzz::require(!item.fullName.trimmed().isEmpty(), "a courier always has a name to show");
    // This holds one way only: a courier may be in force without being in operation.
    fuzz::require(!item.isOperationalActive(fuzzNow()) || item.isTemporallyActive(fuzzNow()),
                  "a courier in operation is in force");
    // A courier may be neither of the two; only both at the same moment fails.
    fuzz::require(!(item.isPrimaryCourier(fuzzNow()) && item.isHelperCourier(fuzzNow())),
                  "no courier is both primary and helper");
}

void checkStaffMember(const Json& row) {
    if (!row.is_object()) return;
    const BranchStaffMemberItem item = BranchStaffMemberItem::fromJson(row, fuzzNow());
    fuzz::require(item.startedAt.isValid(), "a staff membership always has a start");
    // The row {} must still give a role, but one with a "profiles" key may end with an empty role.
    fuzz::require(!item.role.isEmpty() || row.contains("profiles"), "a missing role reads as operation");
}

// Unlike the courier and staff checks, this one passes rows of any JSON kind to the reader, which
// may refuse them by throwing.
void checkAssignment(const Json& row) {
    const BranchAssignmentItem item = BranchAssignmentItem::fromJson(row);
    fuzz::require(item.startedAt.isValid() && item.createdAt.isValid(), "an assignment has its dates");
    // A name kept as " Ali " would differ from its trimmed form and fail.
    fuzz::require(item.fullName == item.fullName.trimmed() && item.role == item.role.trimmed(),
                  "names and roles are read trimmed");
}

// Counts come from the list objectList gives, while the page total is read from the whole answer.
void checkMemberCounts(const Json& answer) {
    const BranchMemberStats stats = BranchMemberStats::fromMembershipRows(objectList(answer), fuzzNow());
    fuzz::require(stats.couriers.total == stats.couriers.primary + stats.couriers.helper, "courier totals add up");
    fuzz::require(stats.staff.total == stats.staff.primary + stats.staff.helper, "staff totals add up");
    fuzz::require(branchPageTotal(answer) >= 0 || answer.contains("meta"), "only a total sent negative is negative");
}

// The summary and shipment readers each have their own try block, so a FormatError from one
// doesn't keep the next from running on the same answer. A TypeError still ends the whole check.
void checkFollowup(const Json& answer) {
    try {
        for (const Json& row : followupSummaryRows(answer)) fuzz::require(row.is_object(), "summary rows are objects");
    } catch (const FormatError&) {
    }
    try {
        for (const Json& row : followupShipmentRows(answer))
            fuzz::require(row.is_object(), "shipment rows are objects");
    } catch (const FormatError&) {
    }
    // This call stands outside the try blocks, so its refusal goes to the entry point. It must
    // also come before the size check, where at() throws if "data" is absent.
    const QList<qint64> ids = followupHubIds(answer);
    // Repeated elements count separately: a "data" of [3, 3] needs two ids, not one.
    fuzz::require(ids.size() == qsizetype(answer.at("data").size()), "one id per element");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    // Cases 0 to 9 are named below, and the last choice falls to default, the follow-up answers. A
    // new reader needs both a case and a higher count here.
    const size_t reader = input.choice(11);
    const std::optional<Json> row = parseOutsideJson(input.rest());
    if (!row) return 0;
    try {
        switch (reader) {
        case 0: {
            const BranchMembership membership = BranchMembership::fromJson(*row);
            // A membership may be marked active and still not be in force at the fixed time; only
            // the reverse is ruled out.
            fuzz::require(!membership.isCurrentlyActive(fuzzNow()) || membership.isActive,
                          "a membership in force is active");
            break;
        }
        case 1:
            BranchManagerParity::fromJson(*row);
            break;
        case 2:
            BranchCandidate::fromJson(*row);
            break;
        case 3:
            StaffScopeReportEntry::fromJson(*row);
            break;
        case 4:
            LegacyUsageEntry::fromJson(*row);
            break;
        case 5:
            checkCourier(*row);
            break;
        case 6:
            // The three results are read from the same row in turn, so the second and third run
            // only on rows the ones before them accepted.
            MoveBranchResult::fromResultMap(*row);
            ManagerAssignResult::fromResultMap(*row);
            HelpGrantResult::fromResultMap(*row);
            break;
        case 7:
            checkMemberCounts(*row);
            break;
        case 8:
            checkStaffMember(*row);
            break;
        case 9:
            checkAssignment(*row);
            break;
        default:
            checkFollowup(*row);
            break;
        }
    } catch (const TypeError&) {
        // Refusing a row ends the run normally; an exception of another type escapes and counts as
        // a crash.
        return 0;
    } catch (const FormatError&) {
        return 0;
    }
    return 0;
}
