#pragma once

#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

class RebuiltRegion;

// "/admin/branches": the company's branch administration (Arabic texts in both languages): official
// managers with the server's parity check, temporary help grants and the counters of writes still made
// the old way, as three in-page tabs of which only the selected one is built. A profile of any role but
// administrator, operation and platform owner sees only the lock; while the profile is unknown the page
// shows.
class BranchManagementScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit BranchManagementScreen(QWidget* parent = nullptr);

private:
    void showLocked(bool locked);

    RebuiltRegion* region_;
    std::optional<bool> locked_;
};

}  // namespace tarvo
