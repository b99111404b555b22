#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct ActiveWorkload;
struct BranchCourierItem;
struct HelpGrantResult;
struct MoveBranchResult;

// A branch's couriers with their open work, through the process's REST client; holds nothing.
class BranchCourierRepository {
public:
    // The courier memberships of the branch's first 500 active ones (GET /api/v1/branch-memberships with
    // "branch_id", "is_active" 1, "per_page" 500; rows whose profile role is "courier"), in the answer's
    // order. The couriers in operation get their workload from one operations summary
    // (GET /api/v1/couriers/ops-summary) and then the branch's first 500 runsheets; a failure of either
    // leaves the counts made so far and never fails the list. A failed membership read (or a row that
    // cannot be read) fails it.
    QCoro::Task<QList<BranchCourierItem>> fetchBranchCouriers(qint64 branchId) const;

    // The guarded staff reads and changes of BranchMutationRepository, for one courier.
    QCoro::Task<ActiveWorkload> fetchActiveWorkload(QString profileId) const;
    QCoro::Task<MoveBranchResult> moveCourierBranch(QString profileId, std::optional<QString> reason,
                                                    qint64 targetBranchId) const;
    QCoro::Task<HelpGrantResult> grantCourierHelp(QDateTime end, qint64 helpBranchId, QString profileId,
                                                  std::optional<QString> reason, QDateTime start) const;
};

}  // namespace tarvo
