#pragma once

#include "features/shipment/data/models/shipment_inquiry.h"
#include "features/shipment/data/models/shipment_page.h"
#include "framework/async/newest_only.h"
#include "framework/state/async_value.h"
#include "framework/state/notifier.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/state_during_build.h"

#include <memory>
#include <optional>

namespace tarvo {

class ShipmentRepository;

// The inquiry screen's search: the first page of one query, narrowed to the typed phone when the free
// text is the tracking number or name. No page until the first search. Only the newest search writes
// its answer, so a slow earlier one never replaces it. Running it again (the error view's retry
// invalidates it) repeats the last search; another signed-in user starts with none.
class ShipmentSearchNotifier : public Notifier<AsyncValue<std::optional<ShipmentPage>>> {
public:
    // Loading at once, then the page or the failure.
    void search(const ShipmentInquiryInputs& inputs);
    // No page and no search, and a running one dropped: a screen opened anew starts from nothing.
    void reset();

protected:
    State build() override;

private:
    void start(const ShipmentInquiryInputs& inputs);
    void publish(State next);

    std::shared_ptr<const ShipmentRepository> repository_;
    std::optional<ShipmentInquiryInputs> last_;
    StateDuringBuild<State> duringBuild_;
    NewestOnly reads_;  // last: its answers stop before the members they use go
};

extern const NotifierProvider<ShipmentSearchNotifier> shipmentSearchProvider;

}  // namespace tarvo
