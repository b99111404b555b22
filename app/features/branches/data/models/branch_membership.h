#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What a person does in a branch: "manager", "operator", "helper" or "viewer"; any other text, or none,
// is an operator.
enum class BranchAssignmentFunction { manager, operator_, helper, viewer };

BranchAssignmentFunction branchAssignmentFunctionFromServer(const std::optional<QString>& text);
// The server's name of the function: "manager", "operator", "helper" or "viewer".
QString branchAssignmentFunctionName(BranchAssignmentFunction function);

// A dated tie between a profile and a branch.
struct BranchMembership {
    qint64 hubId = 0;
    QString profileId;
    BranchAssignmentFunction assignmentFunction = BranchAssignmentFunction::operator_;
    bool isPrimary = false;
    bool isActive = true;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;

    // Strict: TypeError when "hub_id" is no number (truncated), "profile_id", "id" or "company_id" no
    // text, "started_at" or "created_at" missing, or "reason" or "assignment_function" neither text nor
    // absent; FormatError when "started_at" or "created_at" is no date-time. Only a JSON true makes it
    // primary and only a JSON false inactive; an "ended_at" that does not read is no end.
    static BranchMembership fromJson(const Json& row);

    // Active, started by `now`, and not ended by then: an end exactly at `now` is over, a start exactly
    // at `now` has begun.
    bool isCurrentlyActive(const QDateTime& now = QDateTime::currentDateTime()) const;

    friend bool operator==(const BranchMembership&, const BranchMembership&) = default;
};

}  // namespace tarvo
