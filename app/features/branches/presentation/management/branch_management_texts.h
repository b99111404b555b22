#pragma once

#include "core/widgets/dialogs/app_date_picker.h"
#include "features/branches/data/models/branch_candidate.h"
#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/branch_membership.h"
#include "features/branches/data/models/hub.h"
#include "features/branches/data/models/legacy_usage_entry.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

struct UserProfile;

// The branch administration page's rules and the texts it makes from data (Arabic in both languages).

// The page is open to administrators, operation staff and platform owners, and while the profile is not
// known yet; anyone else sees the lock.
bool mayOpenBranchManagement(const std::optional<UserProfile>& profile);
// Only an administrator appoints official managers.
bool mayAssignOfficialManager(const std::optional<UserProfile>& profile);

// The hub managers offered for a branch: those of another company than the user's are dropped (when both
// companies are known), and so is the branch's current manager; the rest keep their order.
QList<BranchCandidate> officialManagerCandidates(const QList<BranchCandidate>& candidates,
                                                 const std::optional<QString>& userCompanyId,
                                                 const std::optional<QString>& currentManagerId);

// The memberships that are temporary help, in list order.
QList<BranchMembership> helpMemberships(const QList<BranchMembership>& memberships);

// The legacy counters split into the four core actions and the rest, each in list order.
struct LegacyUsageGroups {
    QList<LegacyUsageEntry> core;
    QList<LegacyUsageEntry> others;
};
LegacyUsageGroups splitLegacyUsage(const QList<LegacyUsageEntry>& entries);

// The days the help's start may be picked on: from yesterday to a year from now, opening on the start.
AppDatePick helpStartPick(const QDateTime& start, const QDateTime& now);
// The days its end may be picked on: from the start's day to a year from now, opening on the end, or on
// the start when the end lies before it.
AppDatePick helpEndPick(const QDateTime& start, const QDateTime& end, const QDateTime& now);

// Year, month and day joined by "/" without padding: "2024/6/1".
QString managementDayText(const QDateTime& at);
// "<name> (<city>)".
QString managementHubTitle(const Hub& hub);
// "المدير الحالي: " and the parity row's manager (or "بدون مدير"), with its role in brackets when named.
QString managementManagerLine(const std::optional<BranchManagerParity>& parity);
// The parity status as received, "—" without a row.
QString managementParityLabel(const std::optional<BranchManagerParity>& parity);
// A hub manager offered for a branch: the name, and " (فرع <id>)" when the candidate has a primary branch.
QString managerCandidateLabel(const BranchCandidate& candidate);
// An account offered as help: the name, and " (أساسي: فرع <id>)" when it has a primary branch.
QString helperCandidateLabel(const BranchCandidate& candidate);
// "مساعدة لفرع <hub id>".
QString helpMembershipTitle(const BranchMembership& membership);
// The three lines under a help entry: the account's short id, the period, whether it still runs.
QStringList helpMembershipLines(const BranchMembership& membership, const QDateTime& now);
// "جدول: <table> · سجلات: <records> · فاعلون: <actors>".
QString legacyUsageSubtitle(const LegacyUsageEntry& entry);

}  // namespace tarvo
