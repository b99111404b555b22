/*
 * Runs the inquiry search and publishes loading, then the page or the error. search() keeps its
 * inputs in last_ and starts a read through reads_; build() repeats that search when the provider
 * is built again with the same repository. Answers end in publish(), which serves both paths.
 */
#include "features/shipment_management/presentation/providers/shipment_search_notifier.h"

#include "features/shipment/presentation/providers/shipment_list_reads.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

namespace tarvo {

const NotifierProvider<ShipmentSearchNotifier> shipmentSearchProvider;

ShipmentSearchNotifier::State ShipmentSearchNotifier::build() {
    auto repository = ref().watch(shipmentRepositoryProvider);
    // Compared by pointer, and before the move below replaces the old repository; the other way
    // round the change would go unnoticed.
    if (repository != repository_) last_.reset();  // another user: nothing of the last one's search
    repository_ = std::move(repository);
    reads_.drop();
    if (!last_) return State::data(std::nullopt);
    return duringBuild_.run(State::loading(), [this] { start(*last_); });
}

void ShipmentSearchNotifier::search(const ShipmentInquiryInputs& inputs) {
    last_ = inputs;
    setState(State::loading());
    start(inputs);
}

void ShipmentSearchNotifier::reset() {
    last_.reset();
    reads_.drop();
    setState(State::data(std::nullopt));
}

void ShipmentSearchNotifier::start(const ShipmentInquiryInputs& inputs) {
    // The phone is trimmed and captured with the search, then applied to the page already read, so
    // the published page can hold fewer shipments than the answer did.
    const std::optional<QString> phone =
        inquiryFiltersByPhone(inputs) ? std::optional(inputs.customerPhone.trimmed()) : std::nullopt;
    reads_.start([repository = repository_,
                  query = shipmentInquiryQuery(inputs)] { return readShipmentPage(repository, query, std::nullopt); },
                 [this, phone](detail::Outcome<ShipmentPage> answer) {
                     if (answer.failed()) return publish(State::error(answer.error()));
                     ShipmentPage page = answer.take();
                     publish(State::data(phone ? keepInquiryPhoneMatches(std::move(page), *phone) : std::move(page)));
                 },
                 "Searching shipments");
}

void ShipmentSearchNotifier::publish(State next) {
    // A state that duringBuild_ keeps is not set again here; any other goes straight to setState.
    if (!duringBuild_.keep(next)) setState(std::move(next));
}

}  // namespace tarvo
