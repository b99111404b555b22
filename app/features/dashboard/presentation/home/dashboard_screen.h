#pragma once

#include "core/models/user_role.h"
#include "features/dashboard/presentation/home/dashboard_parts.h"
#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

class PremiumDashboardStats;
class RebuiltRegion;

// The role dashboard of "/dashboard", top to bottom: the welcome header; for staff the company set-up
// prompt and checklist, then the seller home card in the seller view or else the day's operational
// sections; outside the seller view the guided workflow; the statistics (with the recent activity for
// staff); the audit log for the platform owner and administrators; the quick actions. F5, the refresh
// button and the context menu's "Refresh" read it all again without waiting: each part shows its own
// loading state. A profile that has not loaded counts as no role.
class DashboardScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit DashboardScreen(DashboardParts parts, QWidget* parent = nullptr);

    // Reads the profile, the statistics, the exceptions and today's picture again, and for the platform
    // owner and administrators the checklist's sources.
    void refresh();

protected:
    void retranslateUi() override;

private:
    void rebuildForRole();
    void showHeader();
    void showStats();

    DashboardParts parts_;
    std::optional<UserRole> role_;
    bool sellerView_ = false;
    bool built_ = false;
    RebuiltRegion* header_;
    RebuiltRegion* roleBlocks_;
    RebuiltRegion* stats_;
    RebuiltRegion* recentActivity_;
    RebuiltRegion* closingBlocks_;
    PremiumDashboardStats* statsView_ = nullptr;
};

}  // namespace tarvo
