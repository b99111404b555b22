/*
 * Checks two permission rules as plain functions, with no backend or container: who may cancel a
 * transfer manifest, and who may act in a branch. An administrator and company-wide operation
 * staff pass whatever the creator or the access status, while hub managers and branch-scoped
 * operation staff need their own manifest or an authorized workspace. A closed manifest is refused
 * even to an administrator. Customer service and operation staff without a known scope are refused
 * by both rules.
 */
#include "features/branches/presentation/providers/branch_transfer_permissions.h"

#include "features/auth/data/models/user_profile.h"
#include "features/branches/data/models/branch_access_decision.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The id is always "me", so the creator mine below makes a manifest the user's own. Without a
// second argument the user has no staff scope: a hub manager passes without one, an operation user
// does not.
UserProfile profile(UserRole role, std::optional<QString> staffScope = std::nullopt) {
    UserProfile user;
    user.id = u"me"_s;
    user.role = role;
    user.staffScope = std::move(staffScope);
    return user;
}

}  // namespace

TEST(CanCancelTransferManifest, HeadOfficeMayCancelAnyOpenManifestBranchStaffOnlyTheirOwn) {
    const std::optional<QString> mine = u"me"_s;
    const std::optional<QString> theirs = u"other"_s;
    // A manifest without a recorded creator belongs to nobody: branch staff may not cancel it,
    // though the platform owner may.
    const std::optional<QString> nobody;
    const struct {
        const char* name;
        std::optional<QString> createdBy;
        bool open;
        std::optional<UserProfile> user;
        bool may;
    } cases[] = {
        {"signed out", mine, true, std::nullopt, false},
        {"an administrator, another's manifest", theirs, true, profile(UserRole::admin), true},
        {"an administrator, a closed manifest", theirs, false, profile(UserRole::admin), false},
        {"the platform owner, no creator", nobody, true, profile(UserRole::platformOwner), true},
        {"company-wide operation staff", theirs, true, profile(UserRole::operation, u"company"_s), true},
        {"branch operation staff, their own", mine, true, profile(UserRole::operation, u"branch"_s), true},
        {"branch operation staff, another's", theirs, true, profile(UserRole::operation, u"branch"_s), false},
        {"branch operation staff, their own received", mine, false, profile(UserRole::operation, u"branch"_s), false},
        {"branch operation staff, no creator", nobody, true, profile(UserRole::operation, u"branch"_s), false},
        {"operation staff of no known scope", mine, true, profile(UserRole::operation, u"hub"_s), false},
        {"a hub manager, their own", mine, true, profile(UserRole::hubManager), true},
        {"a hub manager, another's", theirs, true, profile(UserRole::hubManager), false},
        {"customer service, their own", mine, true, profile(UserRole::customerService), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(canCancelTransferManifestFields(c.createdBy, c.open, c.user), c.may);
    }
}

TEST(MayActInBranch, HeadOfficeEverywhereBranchStaffOnlyInAWorkspaceTheyMayOpen) {
    const auto authorized = BranchAccessStatus::authorized;
    const auto denied = BranchAccessStatus::accessDenied;
    // The access status matters for hub managers and branch-scoped operation staff. An
    // administrator passes on accessDenied and company-wide staff on inactive, while customer
    // service fails even on authorized.
    const struct {
        const char* name;
        std::optional<UserProfile> user;
        BranchAccessStatus access;
        bool may;
    } cases[] = {
        {"no profile loaded", std::nullopt, authorized, false},
        {"an administrator in a refused workspace", profile(UserRole::admin), denied, true},
        {"company-wide operation staff, inactive branch", profile(UserRole::operation, u"company"_s),
         BranchAccessStatus::inactive, true},
        {"a hub manager, authorized", profile(UserRole::hubManager), authorized, true},
        {"a hub manager, refused", profile(UserRole::hubManager), denied, false},
        {"branch operation staff, authorized", profile(UserRole::operation, u"branch"_s), authorized, true},
        {"branch operation staff, not found", profile(UserRole::operation, u"branch"_s), BranchAccessStatus::notFound,
         false},
        {"operation staff of no known scope", profile(UserRole::operation), authorized, false},
        {"customer service, authorized", profile(UserRole::customerService), authorized, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mayActInBranch(c.user, c.access), c.may);
    }
}
