#pragma once

#include "features/operations/data/models/service/cs_queue_pages.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"
#include "framework/state/refresh_counter.h"

#include <QtCore/QString>
#include <memory>
#include <optional>

namespace tarvo {

class CustomerServiceApi;

// The queues' backend access of the signed-in user, made afresh when another user signs in or out.
extern const Provider<std::shared_ptr<const CustomerServiceApi>> customerServiceApiProvider;
// Raised to reload both queues; nothing raises it yet, so they follow the day's operational counter.
extern const NotifierProvider<RefreshCounter> csQueueRefreshProvider;
// One page of the exceptions queue by page index (from 0), the empty page without a signed-in profile.
// A view shows a page read afresh each time it opens it.
extern const FutureProviderFamily<CsExceptionsPage, int> csExceptionsPageProvider;
// The first returns waiting for handling, of one stage or of any.
extern const FutureProviderFamily<ReturnRequestsPage, std::optional<QString>> csReturnRequestsProvider;

}  // namespace tarvo
