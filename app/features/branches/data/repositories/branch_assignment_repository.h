#pragma once

#include "features/branches/data/models/branch_page_result.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>

namespace tarvo {

class BranchMutationRepository;
struct ActiveWorkload;
struct BranchAssignmentItem;
struct BranchCandidatePage;
struct BranchManagerParity;
struct BranchOfficialManager;
struct HelpGrantResult;
struct Hub;
struct ManagerAssignResult;
struct MoveBranchResult;

// The reads of a branch's assignments through the process's REST client, and the staff changes of the
// mutation repository it is given, forwarded unchanged. Holds only that repository. Reads pass the
// client's failures on, and a malformed row fails its whole read.
class BranchAssignmentRepository {
public:
    explicit BranchAssignmentRepository(std::shared_ptr<const BranchMutationRepository> mutations);

    // A page (below 1 reads 1) of 20 current primary "operator" memberships, or of temporary "helper"
    // ones, of the branch: GET /api/v1/branch-memberships. Rows of a disabled or inactive account and
    // manager rows are left out; the total is the server's, else (a full first page, or a later one) a
    // count request with "count_only" 1, else the rows received.
    QCoro::Task<BranchPageResult<BranchAssignmentItem>> fetchPrimaryAssignments(qint64 hubId, qint64 page) const;
    QCoro::Task<BranchPageResult<BranchAssignmentItem>> fetchHelperAssignments(qint64 hubId, qint64 page) const;
    // The person of the hub's manager id (none without one, and no request): their current manager
    // membership, else their profile. The parity row's status when given, else "MATCHED" with a
    // membership and "NO_MEMBERSHIP" without.
    QCoro::Task<BranchOfficialManager> fetchOfficialManager(Hub hub, std::optional<BranchManagerParity> parity) const;
    // A page of 20 active operation staff, hub managers and couriers, or of hub managers, of the company
    // matching the trimmed search (none sent when empty); an empty page without a request when the
    // company id is blank.
    QCoro::Task<BranchCandidatePage> searchStaffCandidates(QString companyId, QString search, qint64 page) const;
    QCoro::Task<BranchCandidatePage> searchManagerCandidates(QString companyId, QString search, qint64 page) const;
    // The company's other active branches, of the first 100 hubs, in the answer's order.
    QCoro::Task<QList<Hub>> fetchTargetBranches(QString companyId, qint64 currentHubId) const;

    QCoro::Task<ManagerAssignResult> assignBranchManager(qint64 hubId, QString managerProfileId,
                                                         std::optional<QString> reason) const;
    QCoro::Task<MoveBranchResult> moveProfileBranch(QString profileId, std::optional<QString> reason,
                                                    qint64 targetHubId) const;
    QCoro::Task<HelpGrantResult> grantBranchHelp(qint64 hubId, QString profileId, QDateTime start, QDateTime end,
                                                 std::optional<QString> reason) const;
    QCoro::Task<ActiveWorkload> fetchActiveWorkload(QString profileId) const;

    // "ended_at.is.null,ended_at.gt." and the moment: the current-memberships filter of the hosted
    // database's reads.
    static QString currentEndedAtOrFilter(const QString& nowIso);

private:
    std::shared_ptr<const BranchMutationRepository> mutations_;
};

}  // namespace tarvo
