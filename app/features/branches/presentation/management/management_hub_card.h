#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/hub.h"

#include <functional>
#include <optional>

namespace tarvo {

// One branch on the administration page: its name and city with the server's manager-parity status
// (green when matched, amber otherwise, "—" without a row), its current manager, and for whoever may
// appoint one the button that opens the official-manager dialog.
class ManagementHubCard : public AppSectionCard {
    Q_OBJECT
public:
    // No `onAssign` leaves the button out.
    ManagementHubCard(const Hub& hub, const std::optional<BranchManagerParity>& parity,
                      std::function<void()> onAssign, QWidget* parent = nullptr);
};

}  // namespace tarvo
