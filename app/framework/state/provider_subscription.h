#pragma once

#include <memory>

namespace tarvo {

namespace detail {
struct SubscriptionSlot;
}

// A callback on a provider's changes that lasts as long as this object, or until close(). It is safe to
// outlive the container, and a subscription closed during a notification pass is not called again.
class ProviderSubscription {
public:
    ProviderSubscription() = default;
    explicit ProviderSubscription(std::shared_ptr<detail::SubscriptionSlot> slot);
    ProviderSubscription(ProviderSubscription&& other) noexcept;
    ProviderSubscription& operator=(ProviderSubscription&& other) noexcept;
    ~ProviderSubscription();

    void close();
    bool active() const noexcept;

private:
    std::shared_ptr<detail::SubscriptionSlot> slot_;
};

}  // namespace tarvo
