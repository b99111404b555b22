/*
 * Decides who may change a branch's shipments and transfers, as plain functions over the profile
 * and the facts the caller hands in. The rules test in the same order: a missing profile refuses,
 * head-office authorization allows, and only then does branch staff status count, together with
 * one further condition.
 */
#include "features/branches/presentation/providers/branch_transfer_permissions.h"

#include "features/auth/data/models/user_profile.h"
#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/data/models/branch_shipment_models.h"

namespace tarvo {

namespace {

bool isBranchStaff(const UserProfile& profile) {
    return profile.role == UserRole::hubManager ||
           (profile.role == UserRole::operation && profile.staffScope == u"branch"_s);
}

}  // namespace

bool mayActInBranch(const std::optional<UserProfile>& profile, BranchAccessStatus access) {
    if (!profile) return false;
    if (profile->isHqBranchAuthorized()) return true;
    return access == BranchAccessStatus::authorized && isBranchStaff(*profile);
}

bool canCancelTransferManifestFields(const std::optional<QString>& createdBy, bool isOpen,
                                     const std::optional<UserProfile>& profile) {
    if (!profile || !isOpen) return false;
    if (profile->isHqBranchAuthorized()) return true;
    // createdBy is tested before it is dereferenced, so a manifest without a recorded creator can
    // be cancelled only through the head-office line above.
    return isBranchStaff(*profile) && createdBy && *createdBy == profile->id;
}

bool canCancelTransferManifest(const BranchTransferManifest& manifest, const std::optional<UserProfile>& profile) {
    return canCancelTransferManifestFields(manifest.createdBy, manifest.isOpen(), profile);
}

}  // namespace tarvo
