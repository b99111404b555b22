/*
 * Runs a change against the seller repository and then marks the seller's carrier data stale.
 * toggleCarrierActive builds a one-field update and passes it to runCarrierChange, which wraps it
 * in runChange. Because the invalidation comes after the awaited change, a change that throws
 * leaves the lists as they were.
 */
#include "features/seller/presentation/widgets/carrier_changes.h"

#include "core/widgets/dialogs/change_step.h"
#include "features/seller/data/repositories/seller_repository.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "framework/state/provider_container.h"

namespace tarvo {

QCoro::Task<> runCarrierChange(QWidget* context, ProviderContainer& container,
                               std::function<QCoro::Task<void>(const SellerRepository&)> change) {
    const auto repository = container.read(sellerRepositoryProvider);
    co_await runChange(context, {}, [&container, repository, change = std::move(change)]() -> QCoro::Task<void> {
        co_await change(*repository);
        // The lists read again even when the page went meanwhile.
        invalidateSellerCarriers(container);
    });
}

QCoro::Task<> toggleCarrierActive(QWidget* context, ProviderContainer& container, SellerCarrier carrier) {
    const QString id = carrier.id;
    // An active carrier gives resume false, so the update stops it; a stopped one gives true.
    const bool resume = !carrier.isActive;
    co_await runCarrierChange(context, container, [id, resume](const SellerRepository& sellers) -> QCoro::Task<void> {
        co_await sellers.updateCarrier(id, {.isActive = resume});
    });
}

}  // namespace tarvo
