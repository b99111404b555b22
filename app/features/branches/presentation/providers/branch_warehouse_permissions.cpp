/*
 * Answers whether a merchant's shipments may be taken into a branch, from the loaded profile and
 * the access decision.
 */
#include "features/branches/presentation/providers/branch_warehouse_permissions.h"

#include "features/auth/data/models/user_profile.h"
#include "features/branches/data/models/branch_access_decision.h"

namespace tarvo {

bool canReceiveFromMerchant(const std::optional<UserProfile>& profile, const BranchAccessDecision& decision) {
    if (!profile) return false;
    // Comes before the decision is read, so head office passes whatever the decision says.
    if (profile->isHqBranchAuthorized()) return true;
    if (!decision.isAuthorized()) return false;
    return profile->role == UserRole::hubManager ||
           (profile->role == UserRole::operation && profile->staffScope == u"branch"_s);
}

}  // namespace tarvo
