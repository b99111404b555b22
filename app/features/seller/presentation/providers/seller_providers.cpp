/*
 * Provides the seller pages with their repository, chosen period, carriers report and carrier
 * list. The report covers the range of the chosen period, while the carrier list comes from a
 * separate request without a range, so changing the period does not touch it. Both depend on the
 * current user.
 */
#include "features/seller/presentation/providers/seller_providers.h"

#include "core/providers/app_timing_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/seller/data/repositories/seller_repository.h"
#include "framework/state/provider_container.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace tarvo {

namespace {

QList<SellerCarrier> sortedSellerCarriers(QList<SellerCarrier> carriers) {
    // Active carriers come first, then names in case-sensitive order.
    std::sort(carriers.begin(), carriers.end(), [](const SellerCarrier& a, const SellerCarrier& b) {
        if (a.isActive != b.isActive) return a.isActive;
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });
    return carriers;
}

}  // namespace

const Provider<std::shared_ptr<const SellerRepository>> sellerRepositoryProvider(
    [](Ref&) { return std::make_shared<const SellerRepository>(); });

const NotifierProvider<SellerPeriodNotifier> sellerPeriodProvider;

const FutureProvider<SellerCarriersReport> sellerReportProvider([](Ref& ref) -> QCoro::Task<SellerCarriersReport> {
    // Watched only for its changes; the value itself is not used.
    ref.watch(currentUserIdProvider);
    const SellerPeriod period = ref.watch(sellerPeriodProvider);
    const auto repository = ref.watch(sellerRepositoryProvider);
    // The clock is read rather than watched: the range is worked out from the time at which the
    // report is requested.
    const auto [from, to] = sellerPeriodRange(period, ref.read(clockProvider)());
    QCoro::Task<SellerCarriersReport> read = repository->report(from, to);
    co_return co_await std::move(read);
});

const FutureProvider<QList<SellerCarrier>> sellerCarriersProvider(
    [](Ref& ref) -> QCoro::Task<QList<SellerCarrier>> {
        ref.watch(currentUserIdProvider);
        const auto repository = ref.watch(sellerRepositoryProvider);
        QCoro::Task<SellerCarriersReport> read = repository->report();
        SellerCarriersReport report = co_await std::move(read);
        co_return sortedSellerCarriers(std::move(report.carriers));
    });

// Each provider makes its own request, so refreshing one would leave the other with the old
// carriers.
void invalidateSellerCarriers(ProviderContainer& container) {
    container.invalidate(sellerReportProvider);
    container.invalidate(sellerCarriersProvider);
}

// The connection captures `container` by reference, so the container must outlive the view.
void releaseSellerReportWith(QWidget* view, ProviderContainer& container) {
    // After the view's own subscriptions have ended, which happens before QObject announces its end.
    QObject::connect(view, &QObject::destroyed, [&container] { container.release(sellerReportProvider); });
}

}  // namespace tarvo
