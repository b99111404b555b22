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

// A courier's permanent move and temporary help from the couriers tab. Each action returns its own
// outcome; the shared state follows the one that ends last. After an accepted change the courier lists,
// overview counters and access decisions of the branches it touched are read again (with the company's
// memberships, and the manager parity after a move); after a refusal nothing is. Failures are the
// repository's BranchServerException.
class BranchCourierController : public Controller<> {
public:
    // The source branch serves only the refresh.
    QCoro::Task<ActionOutcome<MoveBranchResult>> moveCourier(QString profileId, std::optional<QString> reason,
                                                             qint64 sourceBranchId, qint64 targetBranchId);
    // Refreshes the help branch only.
    QCoro::Task<ActionOutcome<HelpGrantResult>> grantHelp(QDateTime end, qint64 helpBranchId, QString profileId,
                                                          std::optional<QString> reason, QDateTime start);
};

extern const NotifierProvider<BranchCourierController> branchCourierControllerProvider;

}  // namespace tarvo
