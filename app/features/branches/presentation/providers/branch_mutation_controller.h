#pragma once

#include "features/branches/data/models/branch_mutation_results.h"
#include "framework/state/action_outcome.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// The staff changes of the branches for screens: each action's outcome is its own, the shared state
// follows the one that ends last. After a change the server accepted (also one whose result could not
// be read) the memberships, the manager parity and the staff scope report are read again; after a
// refusal nothing is. Failures are the repository's BranchServerException.
class BranchMutationController : public Controller<> {
public:
    QCoro::Task<ActionOutcome<MoveBranchResult>> moveProfile(QString profileId, std::optional<QString> reason,
                                                             qint64 targetHubId);
    QCoro::Task<ActionOutcome<ManagerAssignResult>> assignManager(qint64 hubId, QString managerProfileId,
                                                                  std::optional<QString> reason);
    QCoro::Task<ActionOutcome<HelpGrantResult>> grantHelp(QDateTime end, qint64 hubId, QString profileId,
                                                          std::optional<QString> reason, QDateTime start);
    QCoro::Task<ActionOutcome<>> classifyScope(QString profileId, std::optional<QString> reason, QString scope);

private:
    template <typename R>
    QCoro::Task<R> refreshingAfter(QCoro::Task<R> change);
    void refreshStaffViews();
};

extern const NotifierProvider<BranchMutationController> branchMutationControllerProvider;

}  // namespace tarvo
