#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvo {

class Debouncer;
class DebounceWait;

// One pricing question: what the backend prices a shipment by.
struct ShipmentPricingInputs {
    QString merchantId;
    qint64 zoneId = 0;
    double weight = 1;
    double cod = 0;
    QString serviceType;

    // "m1|7|1.250|100.00|zazudiz": two inputs are the same question exactly when these are equal.
    QString signature() const;
};

// The backend's quote for exactly these inputs; `raw` is its answer, kept whole for the breakdown.
struct CanonicalShippingQuote {
    ShipmentPricingInputs inputs;
    double finalCost = 0;
    Json raw;
};

// Keeps one open form priced while the user types: a request waits for a pause in typing, and only the
// latest fetch started may change the state, so a slow answer (also a failure) to an older question is
// dropped. `onChanged` is told after every change of the state. Destroying the session drops a waiting
// request; a fetch already running finishes unseen.
class ShipmentPricingSession {
public:
    using Fetch = std::function<QCoro::Task<Json>(ShipmentPricingInputs)>;

    ShipmentPricingSession(Fetch fetch, std::unique_ptr<DebounceWait> wait, std::function<void()> onChanged);
    ShipmentPricingSession(const ShipmentPricingSession&) = delete;
    ShipmentPricingSession& operator=(const ShipmentPricingSession&) = delete;
    ~ShipmentPricingSession();

    // Fetches these inputs once the wait ends; a newer request within it replaces this one.
    void request(ShipmentPricingInputs inputs);
    // Fetches these inputs at once (a waiting request is dropped) and completes when that fetch ends.
    QCoro::Task<> resolveNow(ShipmentPricingInputs inputs);
    // Whether a shipment may go with the held quote for these inputs: not while loading, not after the
    // latest fetch of these inputs failed, and only when the quote was computed for exactly them.
    bool canSubmit(const ShipmentPricingInputs& inputs) const;

    const std::optional<ShipmentPricingInputs>& lastInputs() const { return lastInputs_; }
    // Kept until a newer quote replaces it, even when the inputs change.
    const std::optional<CanonicalShippingQuote>& lastQuote() const { return lastQuote_; }
    // The failure of the latest fetch; cleared when a fetch starts.
    const std::exception_ptr& lastError() const { return lastError_; }
    bool isLoading() const { return isLoading_; }

private:
    QCoro::Task<> execute(ShipmentPricingInputs inputs);
    void notify();

    Fetch fetch_;
    std::function<void()> onChanged_;
    std::unique_ptr<Debouncer> debouncer_;
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);  // a fetch holds it weakly: gone with us
    std::optional<ShipmentPricingInputs> lastInputs_;
    std::optional<CanonicalShippingQuote> lastQuote_;
    std::exception_ptr lastError_;
    bool isLoading_ = false;
};

// The quote an answer gives these inputs. An answer without a readable, finite "final_cost" is no
// quote (FormatError): a shipment is never priced at 0 for want of one.
CanonicalShippingQuote canonicalQuoteOf(ShipmentPricingInputs inputs, Json answer);

}  // namespace tarvo
