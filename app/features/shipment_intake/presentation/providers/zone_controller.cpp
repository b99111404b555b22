/*
 * Runs the zone changes against the repository and refreshes the shared zone list afterwards. Each
 * action is a coroutine handed to runAction, which turns its end or its exception into the outcome
 * the caller gets. The reload comes after the awaited call, so a failed update, deletion or
 * restore leaves the list as it was; adding treats one kind of failure differently.
 */
#include "features/shipment_intake/presentation/providers/zone_controller.h"

#include "core/network/laravel/backend_api_exception.h"
#include "features/shipment/data/repositories/zone_repository.h"
#include "features/shipment/presentation/providers/zone_providers.h"

namespace tarvo {

const NotifierProvider<ZoneController> zoneControllerProvider;

void ZoneController::reloadZones() {
    // Invalidating drops the old list, and the read straight after starts the new load without
    // waiting for its result.
    ProviderContainer& container = ref().container();
    container.invalidate(zonesProvider);
    container.read(zonesProvider);
}

QCoro::Task<ActionOutcome<>> ZoneController::addZone(QString name, double baseCost, double extraWeightCost,
                                                     double freeWeightKg) {
    // The arguments are captured by value because addZone itself returns before a suspended action
    // has finished with them.
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto repository = ref().read(zoneRepositoryProvider);
        try {
            co_await repository->createZone(name, baseCost, extraWeightCost, freeWeightKg);
        } catch (const BackendApiException&) {
            // This handler must stay ahead of the catch-all, which would otherwise reload for a
            // refused creation too.
            throw;  // nothing was created
        } catch (...) {
            // The zone exists although the call failed, so the list is refreshed before the
            // failure is passed on.
            reloadZones();  // created, but its answer did not read
            throw;
        }
        reloadZones();
    });
}

QCoro::Task<ActionOutcome<>> ZoneController::updateZone(qint64 zoneId, double baseCost, double extraWeightCost,
                                                        double freeWeightKg) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto repository = ref().read(zoneRepositoryProvider);
        co_await repository->updateZone(zoneId, baseCost, extraWeightCost, freeWeightKg);
        reloadZones();
    });
}

QCoro::Task<ActionOutcome<>> ZoneController::deleteZone(qint64 zoneId) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto repository = ref().read(zoneRepositoryProvider);
        co_await repository->deleteZone(zoneId);
        reloadZones();
    });
}

QCoro::Task<ActionOutcome<>> ZoneController::restoreDefaultZones() {
    return runAction([this]() -> QCoro::Task<void> {
        const auto repository = ref().read(zoneRepositoryProvider);
        co_await repository->restoreDefaultZones();
        reloadZones();
    });
}

}  // namespace tarvo
