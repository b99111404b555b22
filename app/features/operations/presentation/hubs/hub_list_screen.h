#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

class RebuiltRegion;

// The company's branches ("/warehouse/hubs"), a page without the shell: one card per branch from
// hubsProvider, and the create-branch dialog behind the floating add button and the empty view's
// action. The refresh key reads the list again.
class HubListScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit HubListScreen(QWidget* parent = nullptr);

    QCoro::Task<> addHub();

private:
    RebuiltRegion* cards_;
};

}  // namespace tarvo
