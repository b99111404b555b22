#include "features/branches/presentation/providers/branch_transfer_permissions.h"

#include "features/auth/data/models/user_profile.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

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
