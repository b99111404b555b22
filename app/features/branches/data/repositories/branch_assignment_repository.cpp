/*
 * Reads a branch's roster pages, official manager, staff candidates and target branches over REST,
 * and passes staff changes on to the mutation repository. Both roster reads run through
 * fetchRosterSection and both candidate searches through searchCandidates; the public methods only
 * pick the function or mode. A read sends its filters, checks the shape of the answer, and turns
 * its rows into models, dropping those that do not belong. The helpers are free functions that
 * touch no repository state, so the reads share nothing between calls.
 */
#include "features/branches/data/repositories/branch_assignment_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"
#include "features/branches/data/models/branch_assignment_models.h"
#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/branch_mutation_results.h"
#include "features/branches/data/models/hub.h"
#include "features/branches/data/repositories/branch_mutation_repository.h"

namespace tarvo {

namespace {

// Used as the requested page size, as the cut on the received rows and as the test for a full
// first page. The three must agree, or the total worked out in fetchRosterSection goes wrong.
constexpr qint64 pageSize = BranchPageResult<BranchAssignmentItem>::defaultPageSize;

LaravelOperationsApi assignmentsApi() { return LaravelOperationsApi(LaravelScope::backend()); }

// The rows of a memberships answer: its "data" list (absent reads empty), objects only.
QList<Json> membershipRows(const Json& answer) {
    const Json* rows = presentField(answer, "data");
    if (!rows) return {};
    // A "data" of another kind throws and fails the whole read, while a single entry that is not
    // an object is only dropped, so callers' row counts cover objects alone.
    if (!rows->is_array()) throw TypeError(u"\"data\" must be a list"_s);
    QList<Json> objects;
    for (const Json& row : *rows)
        if (row.is_object()) objects << row;
    return objects;
}

// A value that is not a JSON number counts as absent instead of failing: a total sent as the text
// "57" gives none, and the caller takes its fallback.
std::optional<qint64> numberField(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    if (!value || !value->is_number()) return std::nullopt;
    return optionalTruncatedField(value, key);
}

// Shared by the page request and the count request, so that both speak of the same memberships. A
// condition added to only one of them would make the total disagree with the pages.
Json rosterFilters(qint64 hubId, bool primary, const QString& function) {
    return Json{{"branch_id", QString::number(hubId)},
                {"is_primary", primary ? "1" : "0"},
                {"assignment_function", function},
                {"is_active", "1"},
                {"current_only", "1"}};
}

// Applied to rows already received, so a page can show fewer items than it fetched, and the total
// is not lowered for the rows left out here.
bool isListable(const BranchAssignmentItem& item) {
    return item.profileIsActive && !item.profileDisabledAt &&
           item.assignmentFunction != BranchAssignmentFunction::manager;
}

// The function name is taken by value because the coroutine still needs it after its first
// suspension, when a caller's temporary would be gone.
QCoro::Task<BranchPageResult<BranchAssignmentItem>> fetchRosterSection(QString function, qint64 hubId, bool primary,
                                                                       qint64 page) {
    page = std::max<qint64>(page, 1);
    Json filters = rosterFilters(hubId, primary, function);
    filters["page"] = QString::number(page);
    filters["per_page"] = QString::number(pageSize);
    const Json answer = co_await assignmentsApi().membershipPage(filters);
    const QList<Json> rows = firstAsked(membershipRows(answer), pageSize);
    BranchPageResult<BranchAssignmentItem> result{.page = page};
    for (const Json& row : rows)
        if (BranchAssignmentItem item = BranchAssignmentItem::fromJson(row); isListable(item)) result.items << item;
    // The server's total wins. Without it, a first page of 13 rows is the whole list and gives 13;
    // a first page of 20 may have more behind it, and a later page says nothing of the earlier
    // ones, so both need the count request. The row count is taken before isListable drops
    // anything.
    if (const std::optional<qint64> reported = numberField(answer, "total")) {
        result.total = *reported;
    } else if (page == 1 && rows.size() != pageSize) {
        result.total = rows.size();
    } else {
        // Built anew instead of copied from the page filters, so that "page" and "per_page" do not
        // limit the count.
        Json counting = rosterFilters(hubId, primary, function);
        counting["count_only"] = "1";
        // The count comes back inside the first "data" row, not at the top level as in a page
        // answer. With no row, or no number in it, the rows of this page are the total.
        const QList<Json> counted = membershipRows(co_await assignmentsApi().membershipPage(counting));
        result.total = (counted.isEmpty() ? std::nullopt : numberField(counted.first(), "total")).value_or(rows.size());
    }
    co_return result;
}

// Mode "manager" narrows the role filter to hub managers; every other mode text searches the wider
// staff set.
QCoro::Task<BranchCandidatePage> searchCandidates(QString companyId, QString mode, qint64 page, QString search) {
    page = std::max<qint64>(page, 1);
    if (companyId.trimmed().isEmpty()) co_return BranchCandidatePage{.page = page};
    search = search.trimmed();
    Json filters{{"company_id", companyId},
                 {"role", mode == u"manager"_s ? "hub_manager" : "operation,hub_manager,courier"},
                 {"is_active", "1"}};
    if (!search.isEmpty()) filters["search"] = search;
    filters["per_page"] = QString::number(pageSize);
    filters["page"] = QString::number(page);
    const Json answer = co_await assignmentsApi().profilePage(filters);
    // More pages exist only when the answer names a later last page: page 2 with a "last_page" of
    // 3 has more, page 3 has not. Without the number the current page stands in for it, which ends
    // the paging.
    BranchCandidatePage result{.hasMore = page < numberField(objectOrWhole(answer), "last_page").value_or(page),
                               .page = page};
    for (const Json& row : firstAsked(LaravelOperationsApi::profileRows(answer), pageSize))
        result.items << BranchCandidate::fromJson(row);
    co_return result;
}

// The manager as found: from their membership, else from the first profile row, with the fallbacks.
BranchOfficialManager officialManagerOf(const QString& managerId, std::optional<BranchAssignmentItem> membership,
                                        const QList<Json>& profiles, const std::optional<BranchManagerParity>& parity) {
    // With neither a membership nor a profile row this still gives a manager: the id, the fallback
    // name and role, and the status.
    BranchOfficialManager manager{.profileId = managerId, .hasMembership = membership.has_value()};
    if (membership) {
        manager.fullName = membership->fullName;
        manager.phone = membership->phone;
        manager.role = membership->role;
    } else if (!profiles.isEmpty()) {
        manager.fullName = optionalTextField(presentField(profiles.first(), "full_name"), "full_name");
        manager.phone = optionalTextField(presentField(profiles.first(), "phone"), "phone");
        manager.role = optionalTextField(presentField(profiles.first(), "role"), "role");
    }
    // A given parity row decides the status even when it differs from what the membership look-up
    // found.
    if (parity)
        manager.parityStatus = parity->parityStatus;
    else
        manager.parityStatus = membership ? u"MATCHED"_s : u"NO_MEMBERSHIP"_s;
    manager.fullName = manager.fullName.value_or(u"مدير الفرع"_s);
    manager.role = manager.role.value_or(u"hub_manager"_s);
    // Moved last, because the name, phone, role and status above are still read from it.
    manager.membership = std::move(membership);
    return manager;
}

// Null and values that are not text are unequal: a company id sent as the number 5 does not match
// "5".
bool isTextEqual(const Json* value, const QString& expected) {
    return value && value->is_string() && value->get<QString>() == expected;
}

}  // namespace

// The pointer must not be null: the forwarding methods below use it unchecked.
BranchAssignmentRepository::BranchAssignmentRepository(std::shared_ptr<const BranchMutationRepository> mutations)
    : mutations_(std::move(mutations)) {}

QCoro::Task<BranchPageResult<BranchAssignmentItem>> BranchAssignmentRepository::fetchPrimaryAssignments(
    qint64 hubId, qint64 page) const {
    return fetchRosterSection(u"operator"_s, hubId, true, page);
}

QCoro::Task<BranchPageResult<BranchAssignmentItem>> BranchAssignmentRepository::fetchHelperAssignments(
    qint64 hubId, qint64 page) const {
    return fetchRosterSection(u"helper"_s, hubId, false, page);
}

QCoro::Task<BranchOfficialManager> BranchAssignmentRepository::fetchOfficialManager(
    Hub hub, std::optional<BranchManagerParity> parity) const {
    // A missing id and one of only spaces are treated alike, and the trimmed form is what goes
    // into both look-ups.
    const QString managerId = hub.managerId.value_or(QString()).trimmed();
    if (managerId.isEmpty()) co_return BranchOfficialManager::none();
    const Json filters{{"branch_id", QString::number(hub.id)},
                       {"profile_id", managerId},
                       {"assignment_function", "manager"},
                       {"is_active", "1"},
                       {"current_only", "1"},
                       {"per_page", "1"}};
    const QList<Json> rows = co_await assignmentsApi().memberships(filters);
    std::optional<BranchAssignmentItem> membership;
    if (!rows.isEmpty()) {
        BranchAssignmentItem item = BranchAssignmentItem::fromJson(rows.first());
        // The filters ask for an active membership; the account behind it is checked here. A
        // membership of a disabled account is dropped, so the manager is then read from the
        // profile and, without a parity row, gets "NO_MEMBERSHIP".
        if (item.profileIsActive && !item.profileDisabledAt) membership = std::move(item);
    }
    QList<Json> profiles;
    const Json byId{{"id", managerId}};
    // The second request is made only when no usable membership was found; otherwise the profile
    // list stays empty and is not looked at.
    if (!membership) profiles = co_await assignmentsApi().profiles(byId);
    co_return officialManagerOf(managerId, std::move(membership), profiles, parity);
}

QCoro::Task<BranchCandidatePage> BranchAssignmentRepository::searchStaffCandidates(QString companyId, QString search,
                                                                                  qint64 page) const {
    return searchCandidates(std::move(companyId), u"staff"_s, page, std::move(search));
}

QCoro::Task<BranchCandidatePage> BranchAssignmentRepository::searchManagerCandidates(QString companyId,
                                                                                    QString search,
                                                                                    qint64 page) const {
    return searchCandidates(std::move(companyId), u"manager"_s, page, std::move(search));
}

QCoro::Task<QList<Hub>> BranchAssignmentRepository::fetchTargetBranches(QString companyId, qint64 currentHubId) const {
    QList<Hub> targets;
    for (const Json& row : co_await assignmentsApi().hubs()) {
        // Company and state are tested on the raw row, so a hub that is not wanted is never parsed
        // and cannot fail the read. Only a JSON true counts as active: a missing value, 1 or "1"
        // leaves the branch out.
        const Json* active = presentField(row, "is_active");
        if (!isTextEqual(presentField(row, "company_id"), companyId) || !active || !active->is_boolean() ||
            !active->get<bool>())
            continue;
        Hub hub = Hub::fromJson(row);
        // The current branch is left out because a move to it would change nothing.
        if (hub.id != currentHubId) targets << std::move(hub);
    }
    co_return targets;
}

QCoro::Task<ManagerAssignResult> BranchAssignmentRepository::assignBranchManager(qint64 hubId,
                                                                                 QString managerProfileId,
                                                                                 std::optional<QString> reason) const {
    return mutations_->assignBranchManager(hubId, std::move(managerProfileId), std::move(reason));
}

QCoro::Task<MoveBranchResult> BranchAssignmentRepository::moveProfileBranch(QString profileId,
                                                                            std::optional<QString> reason,
                                                                            qint64 targetHubId) const {
    return mutations_->moveProfileBranch(std::move(profileId), std::move(reason), targetHubId);
}

// The mutation repository takes the end first and the start last, the reverse of this signature.
// Both are QDateTime, so swapping them would still compile.
QCoro::Task<HelpGrantResult> BranchAssignmentRepository::grantBranchHelp(qint64 hubId, QString profileId,
                                                                         QDateTime start, QDateTime end,
                                                                         std::optional<QString> reason) const {
    return mutations_->grantBranchHelp(std::move(end), hubId, std::move(profileId), std::move(reason),
                                       std::move(start));
}

QCoro::Task<ActiveWorkload> BranchAssignmentRepository::fetchActiveWorkload(QString profileId) const {
    return mutations_->fetchActiveWorkload(std::move(profileId));
}

// The moment is appended as given, without escaping: "T" gives "ended_at.is.null,ended_at.gt.T",
// which matches memberships with no end or with an end after T.
QString BranchAssignmentRepository::currentEndedAtOrFilter(const QString& nowIso) {
    return u"ended_at.is.null,ended_at.gt."_s + nowIso;
}

}  // namespace tarvo
