/*
 * Wires the runsheet screens to their data. The signed-in user's id drives the repository
 * provider, and the list and per-runsheet providers watch that repository and each forward to one
 * of its methods. Scan feedback and the sound switch stand apart from this chain and watch
 * nothing.
 */
#include "features/operations/presentation/providers/runsheet_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "core/services/operation_feedback_service.h"
#include "features/operations/data/repositories/runsheet_repository.h"

namespace tarvo {

namespace {

using RunsheetRepositoryPtr = std::shared_ptr<const RunsheetRepository>;

}  // namespace

const Provider<RunsheetRepositoryPtr> runsheetRepositoryProvider([](Ref& ref) {
    // The id is not used as a value. Watching it makes a new repository when the user changes,
    // which in turn makes the providers that watch the repository read again.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const RunsheetRepository>();
});

const FutureProvider<QList<Runsheet>> activeRunsheetsProvider([](Ref& ref) -> QCoro::Task<QList<Runsheet>> {
    // Held in the coroutine frame, as in the providers below, so the repository outlives its
    // request even when a change of user replaces it meanwhile.
    const RunsheetRepositoryPtr repository = ref.watch(runsheetRepositoryProvider);
    co_return co_await repository->getActiveRunsheets();
});

const FutureProvider<QList<Runsheet>> returnsReceivingRunsheetsProvider(
    [](Ref& ref) -> QCoro::Task<QList<Runsheet>> {
        const RunsheetRepositoryPtr repository = ref.watch(runsheetRepositoryProvider);
        // No status is passed, so which runsheets count as waiting for returns is settled on the
        // repository's side.
        co_return co_await repository->getRunsheetsByStatus();
    });

const FutureProviderFamily<Runsheet, qint64> runsheetDetailsProvider(
    [](Ref& ref, const qint64& runsheetId) -> QCoro::Task<Runsheet> {
        const RunsheetRepositoryPtr repository = ref.watch(runsheetRepositoryProvider);
        co_return co_await repository->getRunsheet(runsheetId);
    });

const FutureProviderFamily<QList<Shipment>, qint64> runsheetShipmentsProvider(
    [](Ref& ref, const qint64& runsheetId) -> QCoro::Task<QList<Shipment>> {
        const RunsheetRepositoryPtr repository = ref.watch(runsheetRepositoryProvider);
        co_return co_await repository->getRunsheetShipments(runsheetId);
    });

const FutureProviderFamily<QList<RunsheetReturnItem>, qint64> runsheetReturnItemsProvider(
    [](Ref& ref, const qint64& runsheetId) -> QCoro::Task<QList<RunsheetReturnItem>> {
        const RunsheetRepositoryPtr repository = ref.watch(runsheetRepositoryProvider);
        co_return co_await repository->getRunsheetReturnItems(runsheetId);
    });

const Provider<ReturnScanFeedback> returnScanFeedbackProvider([](Ref&) -> ReturnScanFeedback {
    return [](QString event, bool withSound) {
        // Chosen before the call below because `event` is moved away there. Only the exact text
        // "scan_error" gives the heavy impulse; "scan_return_received" and any other event give
        // the light one.
        const HapticFeedbackLevel haptic =
            event == u"scan_error"_s ? HapticFeedbackLevel::heavy : HapticFeedbackLevel::light;
        return OperationFeedbackService::play(std::move(event), haptic, withSound);
    };
});

// The runsheet id serves only as the family key: each id gets its own switch, so muting one
// runsheet leaves the others as they were.
const NotifierProviderFamily<ReturnScanSoundSwitch, qint64> returnScanSoundEnabledProvider(
    [](const qint64&) { return std::make_unique<ReturnScanSoundSwitch>(); });

}  // namespace tarvo
