/*
 * Works out which branches the user may open and loads the overview counters of one branch.
 * decideBranchAccess is the gate: it weighs the profile, the hub record and the memberships, and
 * gives refusals back as ordinary values with a message to show. loadBranchOverview awaits that
 * decision through its provider and throws unless it is authorized. listVisibleBranches answers
 * for the whole company in one pass instead of asking the gate once per hub. The profile is
 * watched, directly or through the decision, so a changed profile leads to new answers.
 */
#include "features/branches/presentation/providers/branch_workspace_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "core/utils/state_error.h"
#include "features/branches/data/repositories/branch_workspace_repository.h"

#include <QtCore/QHash>

namespace tarvo {

namespace {

// The hub is filled in only for refusals made after the company check, an inactive branch or a
// missing membership; the earlier ones leave it empty.
BranchAccessDecision refusedAccess(BranchAccessStatus status, const QString& message,
                                   std::optional<Hub> hub = std::nullopt) {
    BranchAccessDecision decision;
    decision.status = status;
    decision.hub = std::move(hub);
    decision.message = message;
    return decision;
}

// Names the roles to refuse, so a role missing from this list passes here and still needs
// head-office authorization or a membership.
bool isOutsideBranchWork(UserRole role) {
    return role == UserRole::courier || role == UserRole::merchant || role == UserRole::customerService;
}

std::optional<BranchManagerParity> parityOfBranch(const QList<BranchManagerParity>& rows, qint64 branchId) {
    for (const BranchManagerParity& row : rows)
        if (row.hubId == branchId) return row;
    return std::nullopt;
}

// The order of the checks decides which refusal is shown. A courier asking for a branch that does
// not exist gets accessDenied, not notFound, because the role is tested before the hub is fetched.
QCoro::Task<BranchAccessDecision> decideBranchAccess(Ref& ref, std::optional<qint64> branchId) {
    using enum BranchAccessStatus;
    // An empty id, 0 or a negative one is answered before anything is watched or requested.
    if (!branchId || *branchId < 1) co_return refusedAccess(notFound, u"معرف الفرع غير صحيح أو غير موجود"_s);
    const qint64 id = *branchId;
    const auto repository = ref.watch(branchWorkspaceRepositoryProvider);
    const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
    if (!profile) co_return refusedAccess(accessDenied, u"يجب تسجيل الدخول للوصول إلى هذا الفرع"_s);
    if (isOutsideBranchWork(profile->role))
        co_return refusedAccess(accessDenied, u"ليس لديك صلاحية لإدارة الفروع أو الوصول لمساحة عمل الفرع"_s);
    const std::optional<Hub> hub = co_await repository->fetchHubById(id);
    if (!hub) co_return refusedAccess(notFound, u"الفرع المطلوب غير موجود"_s);
    // A branch of another company gets the same status and text as a missing one, so the answer
    // does not tell that it exists. The ids are compared only when both are present, and
    // platformOwner is exempt.
    if (profile->role != UserRole::platformOwner && hub->companyId && profile->companyId &&
        *hub->companyId != *profile->companyId)
        co_return refusedAccess(notFound, u"الفرع المطلوب غير موجود"_s);
    if (!hub->isActive) co_return refusedAccess(inactive, u"هذا الفرع غير مفعل حاليا في النظام"_s, hub);

    BranchAccessDecision granted;
    granted.status = authorized;
    granted.hub = hub;
    // Read before the head-office return so that both kinds of granted decision carry it. The
    // refusal at the end builds a fresh decision and leaves it out.
    granted.managerParity = parityOfBranch(co_await repository->fetchManagerParity(), id);
    if (profile->isHqBranchAuthorized()) co_return granted;
    // One clock reading serves the whole loop, so all memberships are judged at the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    for (const BranchMembership& membership : co_await repository->fetchUserMemberships(profile->id, id)) {
        // The backend filters by branch, but a membership of another branch never opens this one.
        if (membership.hubId == id && membership.isCurrentlyActive(now)) {
            granted.membership = membership;
            co_return granted;
        }
    }
    co_return refusedAccess(accessDenied, u"غير مصرح لك بالوصول إلى مساحة عمل هذا الفرع"_s, hub);
}

QCoro::Task<QList<BranchDirectoryEntry>> listVisibleBranches(Ref& ref) {
    const auto repository = ref.watch(branchWorkspaceRepositoryProvider);
    const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
    // A missing profile, a role outside branch work or a blank company gives an empty list, not an
    // error.
    if (!profile || isOutsideBranchWork(profile->role) || !profile->companyId ||
        profile->companyId->trimmed().isEmpty())
        co_return QList<BranchDirectoryEntry>();
    const QList<Hub> hubs = co_await repository->fetchCompanyHubs(*profile->companyId);
    // Indexed by hub once, so each entry below costs a lookup instead of a scan of all rows.
    QHash<qint64, BranchManagerParity> parityByHub;
    for (const BranchManagerParity& row : co_await repository->fetchManagerParity()) parityByHub.insert(row.hubId, row);
    const auto parityOf = [&parityByHub](qint64 hubId) -> std::optional<BranchManagerParity> {
        const auto found = parityByHub.constFind(hubId);
        return found == parityByHub.cend() ? std::nullopt : std::optional(*found);
    };

    QList<BranchDirectoryEntry> entries;
    // Head office gets all hubs of the company with an empty membership, and the membership
    // request is not sent.
    if (profile->isHqBranchAuthorized()) {
        for (const Hub& hub : hubs) entries << BranchDirectoryEntry{hub, parityOf(hub.id), std::nullopt, hub.isActive};
        co_return entries;
    }
    QHash<qint64, BranchMembership> membershipByHub;
    const QDateTime now = QDateTime::currentDateTime();
    // Keeps the first active membership of a hub unless a primary one comes later. Rows A (not
    // primary), B (primary) and C (not primary) for one hub leave B: A goes in first, B replaces
    // it, and C is neither first nor primary.
    for (const BranchMembership& membership : co_await repository->fetchUserMemberships(profile->id, std::nullopt))
        if (membership.isCurrentlyActive(now) && (!membershipByHub.contains(membership.hubId) || membership.isPrimary))
            membershipByHub.insert(membership.hubId, membership);
    // Walking the hubs, not the memberships, keeps the repository's order and drops memberships
    // whose hub is not in the company's list. Inactive hubs stay, marked by the last field.
    for (const Hub& hub : hubs)
        if (const auto held = membershipByHub.constFind(hub.id); held != membershipByHub.cend())
            entries << BranchDirectoryEntry{hub, parityOf(hub.id), *held, hub.isActive};
    co_return entries;
}

// One counter that never fails the page.
template <typename T>
QCoro::Task<MetricResult<T>> guardedMetric(QCoro::Task<T> fetch) {
    std::exception_ptr failure;
    try {
        // Awaited inside the try, so a failure of the fetch ends up in failedMetric. Unwrapped,
        // one failing count would make loadBranchOverview throw and lose the other counters too.
        co_return MetricSuccess<T>{co_await std::move(fetch)};
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failedMetric<T>(failure);
}

QCoro::Task<BranchOverviewData> loadBranchOverview(Ref& ref, qint64 id) {
    const auto repository = ref.watch(branchWorkspaceRepositoryProvider);
    const BranchAccessDecision decision = co_await ref.watch(branchAccessDecisionProvider(id).future());
    if (!decision.isAuthorized())
        throw StateError(u"Cannot load operational overview stats for unauthorized branch "_s + QString::number(id));
    // Tasks start at once: the four requests run together and are joined in turn.
    auto members = guardedMetric(repository->fetchBranchMemberStats(id));
    auto custody = guardedMetric(repository->fetchOperationalCustodyCount(id));
    auto runsheets = guardedMetric(repository->fetchActiveRunsheetsCount(id));
    auto incoming = guardedMetric(repository->fetchIncomingTransfersCount(id));
    // Awaiting in turn adds no waiting, as the others go on meanwhile: requests of 100, 300, 200
    // and 200 ms take about 300 ms, not 800.
    const MetricResult<BranchMemberStats> memberStats = co_await std::move(members);
    BranchOverviewData overview;
    // One request feeds two counters, so its outcome, whether success, denial or failure, is
    // copied to couriers and staff alike.
    if (const auto* counted = std::get_if<MetricSuccess<BranchMemberStats>>(&memberStats)) {
        overview.couriers = MetricSuccess<CourierStats>{counted->value.couriers};
        overview.staff = MetricSuccess<StaffStats>{counted->value.staff};
    } else if (std::holds_alternative<MetricPermissionDenied>(memberStats)) {
        overview.couriers = MetricPermissionDenied{};
        overview.staff = MetricPermissionDenied{};
    } else {
        overview.couriers = MetricFailure{};
        overview.staff = MetricFailure{};
    }
    overview.custodyShipments = co_await std::move(custody);
    overview.activeRunsheets = co_await std::move(runsheets);
    overview.incomingTransfers = co_await std::move(incoming);
    co_return overview;
}

}  // namespace

const Provider<std::shared_ptr<const BranchWorkspaceRepository>> branchWorkspaceRepositoryProvider([](Ref&) {
    return std::make_shared<const BranchWorkspaceRepository>();
});

const FutureProviderFamily<BranchAccessDecision, std::optional<qint64>> branchAccessDecisionProvider(
    [](Ref& ref, const std::optional<qint64>& branchId) { return decideBranchAccess(ref, branchId); });

const FutureProvider<QList<BranchDirectoryEntry>> branchDirectoryEntriesProvider([](Ref& ref) {
    return listVisibleBranches(ref);
});

const FutureProviderFamily<BranchOverviewData, qint64> branchOverviewStatsProvider([](Ref& ref, const qint64& id) {
    return loadBranchOverview(ref, id);
});

}  // namespace tarvo
