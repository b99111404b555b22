/*
 * Sends complaint changes to the repository and then invalidates the cached data they affect. Both
 * actions run inside runAction, which turns the result into the outcome the caller gets. If the
 * repository call throws, the lines after it are skipped and the caches stay as they were.
 */
#include "features/admin/presentation/providers/complaint_controller.h"

#include "features/admin/data/repositories/complaint_repository.h"
#include "features/admin/presentation/providers/complaint_providers.h"

namespace tarvo {

const NotifierProvider<ComplaintController> complaintControllerProvider;

QCoro::Task<ActionOutcome<QString>> ComplaintController::transition(QString id, QString action,
                                                                    std::optional<QString> note) {
    return runAction([=, this]() -> QCoro::Task<QString> {
        // Taken before the await, because the controller may be gone when the call returns. In
        // that case the invalidation is skipped, but the result is still returned.
        const auto alive = lifetime();
        const auto repository = ref().read(complaintRepositoryProvider);
        QString done = co_await repository->transitionComplaint(id, action, note);
        if (alive.current()) {
            // Invalidates the whole queue family, since a new status can move the complaint
            // between differently filtered pages, but only this id among the details.
            ref().container().batch([&] {
                ref().container().invalidate(complaintQueueProvider);
                ref().invalidate(complaintDetailProvider(id));
            });
        }
        co_return done;
    });
}

QCoro::Task<ActionOutcome<>> ComplaintController::addNote(QString id, QString note) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(complaintRepositoryProvider);
        co_await repository->addComplaintNote(id, note);
        if (alive.current()) ref().invalidate(complaintDetailProvider(id));
    });
}

}  // namespace tarvo
