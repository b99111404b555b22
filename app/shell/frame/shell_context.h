#pragma once

#include "core/models/shipping_company.h"
#include "features/auth/data/models/user_profile.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

namespace tarvo {

// What the frame around a page is drawn from, as it stands at the frame's build.
struct ShellContext {
    std::optional<UserProfile> profile;
    std::optional<ShippingCompany> company;
    bool english = false;
    bool sellerMode = false;
    bool lineHaul = false;
    QString location;  // the full address of the page, query included

    std::optional<UserRole> role() const { return profile ? std::optional(profile->role) : std::nullopt; }
    // The role's stored text, empty without a profile.
    QString roleText() const { return profile ? userRoleText(profile->role) : QString(); }
    bool hasRole(std::initializer_list<UserRole> roles) const {
        return profile && std::find(roles.begin(), roles.end(), profile->role) != roles.end();
    }
};

// What the parts of the frame ask the frame to do.
struct ShellActions {
    std::function<void(const QString& location)> go;    // replaces the page on screen
    std::function<void(const QString& location)> push;  // stacks a page over it
    std::function<void()> openPalette;
    std::function<void()> openAssistant;
    std::function<void()> openSupportSettings;
    std::function<void()> openDisplayScale;
    std::function<void()> changePassword;
    std::function<void()> signOut;
    std::function<void()> openDrawer;
    std::function<void()> closeDrawer;  // does nothing while the pull-out drawer is closed
};

}  // namespace tarvo
