#pragma once

#include <optional>

namespace tarvo {

struct BranchAccessDecision;
struct UserProfile;

// Whether the user may receive a merchant's shipments into the branch's warehouse: never without a
// profile; always for a user authorized at head office; else only in an authorized workspace, for a hub
// manager or operation staff of branch scope.
bool canReceiveFromMerchant(const std::optional<UserProfile>& profile, const BranchAccessDecision& decision);

}  // namespace tarvo
