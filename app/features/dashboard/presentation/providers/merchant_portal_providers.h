#pragma once

#include "features/dashboard/data/models/merchant_portal_home_data.h"
#include "features/dashboard/data/models/merchant_return_row.h"
#include "features/dashboard/data/models/merchant_returns_page.h"
#include "features/dashboard/presentation/providers/merchant_returns_query.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class MerchantPortalRepository;

// The merchant portal's cached reads. Each is made anew when another user signs in or the user signs
// out, so nothing of one merchant reaches the next. A screen that opens invalidates what it shows, so it
// never starts from an answer read for an earlier visit.

// The one merchant portal repository, made anew for every signed-in user.
extern const Provider<std::shared_ptr<const MerchantPortalRepository>> merchantPortalRepositoryProvider;

// The home figures; every money change anywhere (financeRefreshProvider) reads them again.
extern const FutureProvider<MerchantPortalHomeData> merchantPortalHomeDataProvider;
// One page of returns by query.
extern const FutureProviderFamily<MerchantReturnsPage, MerchantReturnsQuery> merchantReturnsPageProvider;
// One return by its id.
extern const FutureProviderFamily<MerchantReturnRow, QString> merchantReturnDetailProvider;

}  // namespace tarvo
