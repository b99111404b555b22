#pragma once

#include "framework/view/view.h"

namespace tarvo {

// What the transactions page shows when the backend will not list transactions without a courier,
// merchant or shipment: why, and the way to the pages that name one (courier custody, merchant
// invoices).
class ScopeRequiredState : public View {
    Q_OBJECT
public:
    explicit ScopeRequiredState(QWidget* parent = nullptr);
};

}  // namespace tarvo
