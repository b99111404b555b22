#pragma once

#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_carriers_report.h"
#include "features/seller/data/models/seller_period.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>

class QWidget;

namespace tarvo {

class SellerRepository;

// The one seller repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const SellerRepository>> sellerRepositoryProvider;

// The period the carriers overview and the seller home card show: this month until the user picks
// another, for as long as the process runs.
class SellerPeriodNotifier : public Notifier<SellerPeriod> {
public:
    void set(SellerPeriod period) { setState(period); }

protected:
    SellerPeriod build() override { return SellerPeriod::thisMonth; }
};
extern const NotifierProvider<SellerPeriodNotifier> sellerPeriodProvider;

// The seller's carriers report for the chosen period (its days by clockProvider), read again when the
// period changes, after an invalidation (every seller change makes one) and whenever another user signs
// in or the user signs out.
extern const FutureProvider<SellerCarriersReport> sellerReportProvider;
// The seller's carriers (the report without a period, read on its own): active ones first, then by name
// in code-unit order. Read again as the report is.
extern const FutureProvider<QList<SellerCarrier>> sellerCarriersProvider;

// After a carrier was added or changed: the report and every list of carriers read again.
void invalidateSellerCarriers(ProviderContainer& container);

// Drops the report once `view` is gone and nothing else shows it, so the next page that shows it reads
// it afresh. The container must outlive the view.
void releaseSellerReportWith(QWidget* view, ProviderContainer& container);

}  // namespace tarvo
