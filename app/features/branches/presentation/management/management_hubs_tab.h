#pragma once

#include "features/auth/data/models/user_profile.h"
#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <optional>

namespace tarvo {

class RebuiltRegion;

// The administration page's branches tab: one card per branch with its manager parity (drawn as if
// absent while the parity list loads or failed), and for administrators the official-manager dialog.
class ManagementHubsTab : public ConsumerView {
    Q_OBJECT
public:
    explicit ManagementHubsTab(QWidget* parent = nullptr);

private:
    void rebuild();

    std::optional<UserProfile> profile_;
    std::optional<QList<Hub>> hubs_;
    QHash<qint64, BranchManagerParity> parity_;
    RebuiltRegion* cards_;
};

}  // namespace tarvo
