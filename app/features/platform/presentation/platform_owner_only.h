#pragma once

#include "features/auth/data/models/user_profile.h"
#include "framework/state/async_value.h"

#include <QtCore/QString>
#include <optional>

class QWidget;

namespace tarvo {

// Whether the signed-in profile is the platform owner's: the platform's own pages show their content only then.
bool isPlatformOwner(const AsyncValue<std::optional<UserProfile>>& profile);
// What those pages show everyone else, named by `key`.
QWidget* platformOwnerOnlyView(const QString& key);

}  // namespace tarvo
