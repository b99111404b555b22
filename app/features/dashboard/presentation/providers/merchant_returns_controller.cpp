/*
 * Sends the receipt confirmation through the repository and then invalidates the cached returns it
 * has made out of date, all inside runAction, which turns the result into the caller's outcome.
 */
#include "features/dashboard/presentation/providers/merchant_returns_controller.h"

#include "features/dashboard/data/repositories/merchant_portal_repository.h"
#include "features/dashboard/presentation/providers/merchant_portal_providers.h"

namespace tarvo {

const NotifierProvider<MerchantReturnsController> merchantReturnsControllerProvider;

QCoro::Task<ActionOutcome<>> MerchantReturnsController::confirmReturnSheetReceipt(QString returnId,
                                                                                 MerchantReturnRow row) {
    return runAction([this, returnId = std::move(returnId), row = std::move(row)]() -> QCoro::Task<void> {
        const detail::BuildStamp alive = lifetime();
        const auto repository = ref().read(merchantPortalRepositoryProvider);
        co_await repository->confirmReturnSheetReceipt(row);
        // The stamp was taken before the wait; if it is no longer current, ref() is not touched.
        if (!alive.current()) co_return;
        ProviderContainer& container = ref().container();
        container.invalidate(merchantReturnDetailProvider(returnId));
        // No query is given, so the whole family goes: the change may alter any page or stage
        // filter.
        container.invalidate(merchantReturnsPageProvider);
    });
}

}  // namespace tarvo
