/*
 * Runs a shipment search and publishes loading, then the matching page or the failure; without a
 * search the state is empty data. The last inputs are remembered, so a rebuild over the same
 * repository repeats the search, while another repository forgets it. Both search and build go
 * through start, whose answer comes back through publish.
 */
#include "features/shipment/presentation/providers/shipment_search_notifier.h"

#include "features/shipment/presentation/providers/latest_shipment_read.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

namespace tarvo {

const NotifierProvider<ShipmentSearchNotifier> shipmentSearchProvider;

ShipmentSearchNotifier::ShipmentSearchNotifier() : reads_(std::make_unique<LatestShipmentRead>()) {}

ShipmentSearchNotifier::~ShipmentSearchNotifier() = default;

ShipmentSearchNotifier::State ShipmentSearchNotifier::build() {
    auto repository = ref().watch(shipmentRepositoryProvider);
    if (repository != repository_) last_.reset();  // another user: nothing of the last one's search
    repository_ = std::move(repository);
    reads_ = std::make_unique<LatestShipmentRead>();
    if (!last_) return State::data(std::nullopt);
    // An answer may arrive before build has returned, when the state cannot be set yet; publish
    // then leaves it with duringBuild_, and run returns it in place of loading.
    return duringBuild_.run(State::loading(), [this] { start(*last_); });
}

void ShipmentSearchNotifier::search(const ShipmentInquiryInputs& inputs) {
    last_ = inputs;
    setState(State::loading());
    start(inputs);
}

void ShipmentSearchNotifier::reset() {
    last_.reset();
    reads_ = std::make_unique<LatestShipmentRead>();
    setState(State::data(std::nullopt));
}

void ShipmentSearchNotifier::start(const ShipmentInquiryInputs& inputs) {
    const std::optional<QString> phone =
        inquiryFiltersByPhone(inputs) ? std::optional(inputs.customerPhone.trimmed()) : std::nullopt;
    reads_->start(repository_, shipmentInquiryQuery(inputs), std::nullopt, false,
                  [this, phone](LatestShipmentRead::Answer answer) {
                      if (answer.page.failed()) return publish(State::error(answer.page.error()));
                      ShipmentPage page = answer.page.take();
                      // The phone is matched on the rows of this first page only, after it
                      // arrives, so fewer rows may be shown than were read.
                      publish(State::data(phone ? keepInquiryPhoneMatches(std::move(page), *phone) : std::move(page)));
                  });
}

void ShipmentSearchNotifier::publish(State next) {
    if (!duringBuild_.keep(next)) setState(std::move(next));
}

}  // namespace tarvo
