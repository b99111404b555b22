/*
 * Prices a form through one path: request waits in the debouncer and resolveNow skips the wait,
 * and both end in execute. There the answer passes canonicalQuoteOf and becomes either lastQuote_
 * or lastError_. generation_ decides which fetch may write the state, and canSubmit compares
 * signatures to tie the held quote to the current inputs.
 */
#include "features/shipment_intake/data/services/shipment_pricing.h"

#include "core/utils/flexible_number.h"
#include "core/utils/format_error.h"
#include "core/utils/json_record_fields.h"
#include "framework/async/debouncer.h"
#include "framework/async/launch.h"

namespace tarvo {

// Rounding is part of the comparison: weights 1.2496 and 1.2504 both give "1.250" and share a
// quote.
QString ShipmentPricingInputs::signature() const {
    return QStringList{merchantId, QString::number(zoneId), QString::number(weight, 'f', 3),
                       QString::number(cod, 'f', 2), serviceType}
        .join(u'|');
}

CanonicalShippingQuote canonicalQuoteOf(ShipmentPricingInputs inputs, Json answer) {
    const Json* cost = presentField(answer, "final_cost");
    const std::optional<double> finalCost = cost ? flexibleDouble(*cost) : std::nullopt;
    if (!finalCost) throw FormatError(u"The quote carries no readable final_cost"_s);
    return CanonicalShippingQuote{std::move(inputs), *finalCost, std::move(answer)};
}

ShipmentPricingSession::ShipmentPricingSession(Fetch fetch, std::unique_ptr<DebounceWait> wait,
                                               std::function<void()> onChanged)
    : fetch_(std::move(fetch)),
      onChanged_(std::move(onChanged)),
      debouncer_(std::make_unique<Debouncer>(std::move(wait))) {}

ShipmentPricingSession::~ShipmentPricingSession() = default;

void ShipmentPricingSession::request(ShipmentPricingInputs inputs) {
    lastInputs_ = inputs;
    debouncer_->call([this, inputs] { launch(execute(inputs), "Fetching the shipping quote"); });
    notify();
}

QCoro::Task<> ShipmentPricingSession::resolveNow(ShipmentPricingInputs inputs) {
    // Without this a waiting request would start later and supersede the fetch begun here.
    debouncer_->cancel();
    lastInputs_ = inputs;
    return execute(std::move(inputs));
}

bool ShipmentPricingSession::canSubmit(const ShipmentPricingInputs& inputs) const {
    if (isLoading_) return false;
    const QString signature = inputs.signature();
    // An older quote survives a failed fetch, so matching signatures alone would let the failed
    // question through.
    if (lastError_ && lastInputs_ && lastInputs_->signature() == signature) return false;
    return lastQuote_ && lastQuote_->inputs.signature() == signature;
}

QCoro::Task<> ShipmentPricingSession::execute(ShipmentPricingInputs inputs) {
    const int generation = ++*generation_;
    // Held weakly so that, after the wait, the coroutine can tell whether the session still exists
    // before it touches a member.
    const std::weak_ptr<int> alive = generation_;
    isLoading_ = true;
    lastError_ = nullptr;
    notify();
    std::optional<CanonicalShippingQuote> quote;
    std::exception_ptr error;
    try {
        quote = canonicalQuoteOf(inputs, co_await fetch_(inputs));
    } catch (...) {
        error = std::current_exception();
    }
    const auto current = alive.lock();
    if (!current || *current != generation) co_return;  // the session is gone, or a newer fetch started
    // A failure leaves the previous quote in place.
    if (quote) lastQuote_ = std::move(quote);
    lastError_ = error;
    isLoading_ = false;
    notify();
}

void ShipmentPricingSession::notify() {
    if (onChanged_) onChanged_();
}

}  // namespace tarvo
