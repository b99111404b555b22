#pragma once

#include "framework/state/consumer.h"
#include "framework/view/view.h"

#include <utility>

namespace tarvo {

// A view that shows providers' states. Its subscriptions end with it: once it is destroyed no callback
// reaches it, even one due later in the notification pass that destroyed it.
//   watch(shipmentDetailProvider(id_), [this](const AsyncValue<ShipmentDetail>& v) { show(v); });
// Callbacks run on the UI thread, inside the change that caused them.
class ConsumerView : public View {
    Q_OBJECT
public:
    explicit ConsumerView(QWidget* parent = nullptr);
    ~ConsumerView() override;

protected:
    ProviderContainer& container() const noexcept { return consumer_.container(); }

    template <detail::StateProvider P, typename F>
    void watch(const P& provider, F&& onValue) {
        consumer_.watch(provider, std::forward<F>(onValue));
    }

    template <detail::StateProvider P, typename F>
    void listen(const P& provider, F&& onChange) {
        consumer_.listen(provider, std::forward<F>(onChange));
    }

    template <typename What>
    decltype(auto) read(const What& what) const {
        return consumer_.read(what);
    }

private:
    Consumer consumer_;
};

}  // namespace tarvo
