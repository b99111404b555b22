#pragma once

#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_carriers_report.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>

namespace tarvo {

class SellerRepository;

// The one seller repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const SellerRepository>> sellerRepositoryProvider;
// The seller's carriers report without a period, read again after an invalidation (every handover
// makes one) and whenever another user signs in or the user signs out.
extern const FutureProvider<SellerCarriersReport> sellerReportProvider;
// The seller's carriers (the report without a period, read on its own): active ones first, then by name
// in code-unit order. Read again as the report is.
extern const FutureProvider<QList<SellerCarrier>> sellerCarriersProvider;

// After a carrier was added or changed: the report and every list of carriers read again.
void invalidateSellerCarriers(ProviderContainer& container);

}  // namespace tarvo
