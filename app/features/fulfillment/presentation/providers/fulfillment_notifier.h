#pragma once

#include "features/fulfillment/data/models/fulfillment_inbound_request.h"
#include "features/fulfillment/data/models/fulfillment_order.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

// The two fulfillment writes. Each turns the state to loading, runs the repository's write and, only
// when it succeeded, reloads the lists it changes; the state ends done, or failed with the error. Never
// throws: the outcome, with the created record or the error, comes back to the caller.
class FulfillmentNotifier : public Controller<> {
public:
    // Reloads the orders and the stock, whose reserved and available units an order changes.
    QCoro::Task<ActionOutcome<FulfillmentOrder>> createOrder(FulfillmentOrder order);
    // Reloads the inbound requests.
    QCoro::Task<ActionOutcome<FulfillmentInboundRequest>> createInboundRequest(FulfillmentInboundRequest request);

protected:
    State build() override;
};

extern const NotifierProvider<FulfillmentNotifier> fulfillmentNotifierProvider;

}  // namespace tarvo
