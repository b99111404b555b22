#include "features/branches/presentation/providers/branch_transfer_permissions.h"

#include "features/auth/data/models/user_profile.h"
#include "features/branches/data/models/branch_shipment_models.h"

namespace tarvo {

bool canCancelTransferManifestFields(const std::optional<QString>& createdBy, bool isOpen,
                                     const std::optional<UserProfile>& profile) {
    if (!profile || !isOpen) return false;
    if (profile->isHqBranchAuthorized()) return true;
    const bool branchStaff = profile->role == UserRole::hubManager ||
                             (profile->role == UserRole::operation && profile->staffScope == u"branch"_s);
    return branchStaff && createdBy && *createdBy == profile->id;
}

bool canCancelTransferManifest(const BranchTransferManifest& manifest, const std::optional<UserProfile>& profile) {
    return canCancelTransferManifestFields(manifest.createdBy, manifest.isOpen(), profile);
}

}  // namespace tarvo
