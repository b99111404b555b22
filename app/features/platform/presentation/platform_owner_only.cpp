/*
 * Decides whether a profile belongs to the platform owner and builds the notice for everyone else.
 */
#include "features/platform/presentation/platform_owner_only.h"

#include "core/presentation/centered_message_view.h"
#include "framework/view/view.h"

namespace tarvo {

bool isPlatformOwner(const AsyncValue<std::optional<UserProfile>>& profile) {
    // A value held beside an error does not count, and the optional is tested before its role is
    // read.
    return profile.hasValue() && !profile.hasError() && profile.value() &&
           profile.value()->role == UserRole::platformOwner;
}

QWidget* platformOwnerOnlyView(const QString& key) {
    return withKey(new CenteredMessageView(u"هذه الشاشة متاحة لصاحب المنصة فقط"_s,
                                           u"This screen is restricted to the Platform Owner."_s),
                   key);
}

}  // namespace tarvo
