/*
 * Runs the changes of a demo lead through one shared path: a public method wraps its arguments in
 * a lambda, and run() hands that lambda the repository inside runAction. The repository is read
 * when the action starts, so the request goes out on the one current at that moment. After a
 * success the cached lists and the summary are invalidated together; a throw skips that step.
 */
#include "features/admin/presentation/providers/demo_lead_actions.h"

#include "features/admin/data/repositories/demo_lead_repository.h"
#include "features/admin/presentation/providers/demo_lead_providers.h"

namespace tarvo {

const NotifierProvider<DemoLeadActions> demoLeadActionsProvider;

template <typename Call>
QCoro::Task<bool> DemoLeadActions::run(Call call) {
    if (busy()) co_return false;
    const ActionOutcome<> outcome = co_await runAction([call = std::move(call), this]() -> QCoro::Task<void> {
        // Taken before the request is awaited, so the check after it can tell whether this build
        // of the controller is still current before ref() is used again.
        const auto alive = lifetime();
        const auto repository = ref().read(demoLeadRepositoryProvider);
        co_await call(*repository);
        if (alive.current()) {
            ref().container().batch([&] {
                // Invalidated through the container because this names the whole family, not the
                // member of one query.
                ref().container().invalidate(demoLeadsProvider);
                ref().invalidate(demoLeadSummaryProvider);
            });
        }
    });
    co_return bool(outcome);
}

QCoro::Task<bool> DemoLeadActions::changeStatus(QString id, DemoLeadStatus status) {
    return run([id, value = demoLeadStatusValue(status)](const DemoLeadRepository& repository) {
        return repository.updateStatus(id, value);
    });
}

QCoro::Task<bool> DemoLeadActions::addInternalNote(QString id, QString note, std::optional<QString> currentNotes) {
    return run([id, note, currentNotes](const DemoLeadRepository& repository) {
        return repository.addInternalNote(id, note, currentNotes);
    });
}

QCoro::Task<bool> DemoLeadActions::setFollowUp(QString id, QDateTime at) {
    return run([id, at](const DemoLeadRepository& repository) { return repository.setFollowUp(id, at); });
}

QCoro::Task<bool> DemoLeadActions::markLastContacted(QString id) {
    return run([id](const DemoLeadRepository& repository) { return repository.markLastContacted(id); });
}

QCoro::Task<bool> DemoLeadActions::deleteLead(QString id) {
    return run([id](const DemoLeadRepository& repository) { return repository.deleteLead(id); });
}

}  // namespace tarvo
