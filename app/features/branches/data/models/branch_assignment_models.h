#pragma once

#include "core/utils/json.h"
#include "features/branches/data/models/branch_candidate.h"
#include "features/branches/data/models/branch_membership.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One membership of a person in a branch, with the person's profile nested under "profiles".
struct BranchAssignmentItem {
    QString id;
    qint64 hubId = 0;
    QString profileId;
    QString fullName;
    std::optional<QString> phone;
    QString role;
    std::optional<QString> staffScope;
    BranchAssignmentFunction assignmentFunction = BranchAssignmentFunction::operator_;
    bool isPrimary = false;
    bool isActive = true;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
    std::optional<QString> reason;
    QDateTime createdAt;
    bool profileIsActive = true;
    std::optional<QDateTime> profileDisabledAt;

    // Strict: TypeError when "id" or "profile_id" is missing or no text, "hub_id" missing or no number
    // (truncated), "profiles" neither an object nor absent, or a profile text or "reason" or
    // "assignment_function" of another kind; FormatError when "started_at" or "created_at" is missing
    // or does not read. A missing name reads "مستخدم" and a missing role "unknown" (both trimmed); end
    // times that do not read are no end.
    static BranchAssignmentItem fromJson(const Json& row);

    // The role in Arabic: "مدير فرع", "مشغل شركة" or "مشغل فرع" (by staff scope), "مندوب توزيع",
    // "مدير نظام", "مالك المنصة"; any other role as it is.
    QString roleDisplayName() const;

    friend bool operator==(const BranchAssignmentItem&, const BranchAssignmentItem&) = default;
};

// The branch's official manager: the person the hub's manager id names.
struct BranchOfficialManager {
    std::optional<QString> profileId;
    std::optional<QString> fullName;
    std::optional<QString> phone;
    std::optional<QString> role;
    bool hasMembership = false;
    QString parityStatus = u"NO_MANAGER"_s;
    std::optional<BranchAssignmentItem> membership;

    static BranchOfficialManager none() { return {}; }

    bool hasOfficialManager() const { return profileId && !profileId->isEmpty(); }
    bool isMatched() const { return parityStatus == u"MATCHED"_s && hasOfficialManager(); }

    friend bool operator==(const BranchOfficialManager&, const BranchOfficialManager&) = default;
};

// One page of the people a manager or helper can be chosen from.
struct BranchCandidatePage {
    QList<BranchCandidate> items;
    bool hasMore = false;
    qint64 page = 1;

    friend bool operator==(const BranchCandidatePage&, const BranchCandidatePage&) = default;
};

}  // namespace tarvo
