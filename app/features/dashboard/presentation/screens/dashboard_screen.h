#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

// The staff dashboard of "/dashboard". So far it holds only the company set-up cards, shown under the
// page for the platform owner, admin, operation, hub-manager and customer-service roles.
class DashboardScreen : public ConsumerView {
    Q_OBJECT
public:
    // `setupCards` is the set-up area the shell hands in; the screen owns it.
    explicit DashboardScreen(QWidget* setupCards, QWidget* parent = nullptr);

private:
    void refresh();

    QWidget* setupCards_;
};

}  // namespace tarvo
