#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

enum class BranchAccessStatus;
struct BranchTransferManifest;
struct UserProfile;

// Whether the user may change shipments and transfers of a branch: never before a profile is loaded;
// always for a user authorized at head office; in a workspace the user may open, a hub manager or
// operation staff of branch scope; nobody else.
bool mayActInBranch(const std::optional<UserProfile>& profile, BranchAccessStatus access);

// Whether the user may cancel a transfer manifest, from its raw fields: its creator's profile id and
// whether it is still open ("created" or "in_transit"). Never without a profile or once it is closed;
// always for a user authorized at head office; a hub manager, or operation staff of branch scope, only
// a manifest of their own making; nobody else.
bool canCancelTransferManifestFields(const std::optional<QString>& createdBy, bool isOpen,
                                     const std::optional<UserProfile>& profile);
// The same rule for a manifest record: its creator and whether it is open.
bool canCancelTransferManifest(const BranchTransferManifest& manifest, const std::optional<UserProfile>& profile);

}  // namespace tarvo
