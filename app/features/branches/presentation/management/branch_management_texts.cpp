/*
 * Decides who may use the branch administration page, filters and groups its data, and words its
 * labels. The functions are free of widgets and keep no state between calls: what they return
 * follows from their arguments and, for the texts, from the language in force when trText runs. A
 * caller whose text must follow a language change therefore has to call them again, as the help
 * tab does by passing them to bindText inside lambdas.
 */
#include "features/branches/presentation/management/branch_management_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/auth/data/models/user_profile.h"

namespace tarvo {

namespace {

constexpr qint64 pickerDay = 86400;
// A flat 365 days in seconds, so a leap day inside the span brings the limit one calendar day
// forward: from 10 January 2024 it reaches 9 January 2025.
constexpr qint64 pickerYear = 365 * pickerDay;
constexpr qsizetype shortProfileId = 8;

// Built on the first call and kept for later ones. The names are matched exactly, including case;
// an action that is not listed here ends up among the others in splitLegacyUsage.
const QStringList& coreLegacyActions() {
    static const QStringList actions{u"legacy_profiles_hub_write"_s, u"legacy_manager_write"_s,
                                     u"legacy_courier_assignment"_s, u"legacy_dispatch_path"_s};
    return actions;
}

}  // namespace

bool mayOpenBranchManagement(const std::optional<UserProfile>& profile) {
    // An unknown profile opens the page, while mayAssignOfficialManager below refuses it: viewing
    // is allowed before the role is known, appointing is not.
    if (!profile) return true;
    return profile->role == UserRole::admin || profile->role == UserRole::operation ||
           profile->role == UserRole::platformOwner;
}

bool mayAssignOfficialManager(const std::optional<UserProfile>& profile) {
    return profile && profile->role == UserRole::admin;
}

QList<BranchCandidate> officialManagerCandidates(const QList<BranchCandidate>& candidates,
                                                 const std::optional<QString>& userCompanyId,
                                                 const std::optional<QString>& currentManagerId) {
    QList<BranchCandidate> kept;
    for (const BranchCandidate& candidate : candidates) {
        // Both companies must be known for a candidate to be dropped. With a user of company "A",
        // a candidate of "B" goes, while one without a company stays.
        if (userCompanyId && candidate.companyId && *candidate.companyId != *userCompanyId) continue;
        if (currentManagerId && candidate.id == *currentManagerId) continue;
        kept << candidate;
    }
    return kept;
}

QList<BranchMembership> helpMemberships(const QList<BranchMembership>& memberships) {
    QList<BranchMembership> help;
    for (const BranchMembership& membership : memberships)
        if (membership.assignmentFunction == BranchAssignmentFunction::helper) help << membership;
    return help;
}

LegacyUsageGroups splitLegacyUsage(const QList<LegacyUsageEntry>& entries) {
    LegacyUsageGroups groups;
    // The conditional yields a reference to one of the two lists, so the entry is appended to the
    // group itself and not to a copy.
    for (const LegacyUsageEntry& entry : entries)
        (coreLegacyActions().contains(entry.legacyAction) ? groups.core : groups.others) << entry;
    return groups;
}

// With now on 10 June 2024 the choice runs from 9 June 2024 to 10 June 2025. The limits depend on
// now alone, not on the start already set.
AppDatePick helpStartPick(const QDateTime& start, const QDateTime& now) {
    return {.title = trText(u"بداية المساعدة"_s, u"Help start"_s),
            .selected = start.date(),
            .first = now.addSecs(-pickerDay).date(),
            .last = now.addSecs(pickerYear).date(),
            .keyPrefix = u"management-help-start"_s};
}

// The first day offered is the start's, so an earlier end cannot be the selected day. With a start
// on 10 June and an end on 7 June, the picker opens on 10 June.
AppDatePick helpEndPick(const QDateTime& start, const QDateTime& end, const QDateTime& now) {
    return {.title = trText(u"نهاية المساعدة"_s, u"Help end"_s),
            .selected = end < start ? start.date() : end.date(),
            .first = start.date(),
            .last = now.addSecs(pickerYear).date(),
            .keyPrefix = u"management-help-end"_s};
}

QString managementDayText(const QDateTime& at) {
    // The day is read in whatever time zone the value carries; nothing is converted here.
    const QDate day = at.date();
    return u"%1/%2/%3"_s.arg(day.year()).arg(day.month()).arg(day.day());
}

QString managementHubTitle(const Hub& hub) { return hub.name + u" ("_s + hub.city + u")"_s; }

QString managementManagerLine(const std::optional<BranchManagerParity>& parity) {
    QString line = trText(u"المدير الحالي: "_s, u"Current manager: "_s);
    line += parity && parity->managerId ? *parity->managerId : trText(u"بدون مدير"_s, u"No manager"_s);
    // Tested apart from the manager's id, so the role is added whenever the row names one. Without
    // a row both tests fail and the line ends with the "no manager" text.
    if (parity && parity->managerRole) line += u" ("_s + *parity->managerRole + u")"_s;
    return line;
}

QString managementParityLabel(const std::optional<BranchManagerParity>& parity) {
    return parity ? parity->parityStatus : u"—"_s;
}

QString managerCandidateLabel(const BranchCandidate& candidate) {
    if (!candidate.hubId) return candidate.fullName;
    return candidate.fullName + trText(u" (فرع "_s, u" (branch "_s) + QString::number(*candidate.hubId) + u")"_s;
}

QString helperCandidateLabel(const BranchCandidate& candidate) {
    if (!candidate.hubId) return candidate.fullName;
    return candidate.fullName + trText(u" (أساسي: فرع "_s, u" (home: branch "_s) + QString::number(*candidate.hubId) +
           u")"_s;
}

QString helpMembershipTitle(const BranchMembership& membership) {
    return trText(u"مساعدة لفرع "_s, u"Helping branch "_s) + QString::number(membership.hubId);
}

QStringList helpMembershipLines(const BranchMembership& membership, const QDateTime& now) {
    QString period = trText(u"من "_s, u"From "_s) + managementDayText(membership.startedAt);
    // A membership without an end shows only its "from" part.
    if (membership.endedAt) period += trText(u" إلى "_s, u" to "_s) + managementDayText(*membership.endedAt);
    const QString state =
        membership.isCurrentlyActive(now) ? trText(u"شغالة دلوقتي"_s, u"Active now"_s) : trText(u"خلصت"_s, u"Ended"_s);
    // Only the first eight characters of the id are shown: "3f2a91bc-77d0" becomes "3f2a91bc…". A
    // shorter id is shown whole and still gets the ellipsis.
    return {trText(u"حساب: "_s, u"Account: "_s) + membership.profileId.left(shortProfileId) + u"…"_s, period,
            state + trText(u" · الفرع الأساسي زي ما هو"_s, u" · home branch unchanged"_s)};
}

QString legacyUsageSubtitle(const LegacyUsageEntry& entry) {
    return trText(u"جدول: "_s, u"Table: "_s) + entry.tableName + trText(u" · سجلات: "_s, u" · records: "_s) +
           QString::number(entry.distinctRecords) + trText(u" · فاعلون: "_s, u" · actors: "_s) +
           QString::number(entry.distinctActors);
}

}  // namespace tarvo
