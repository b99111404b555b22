#pragma once

#include "core/network/laravel/auth_state_change.h"
#include "features/auth/data/models/auth_user.h"
#include "features/auth/data/models/user_profile.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"
#include "framework/state/stream_provider.h"

#include <memory>
#include <optional>

namespace tarvo {

class AuthRepository;

// One delivered sign-in event. It has no ==, so a repeat of the same kind (a second sign-in) still
// reaches every watcher.
struct AuthStateEvent {
    AuthStateChange change;
};

// The process's one account repository, made on first read and kept.
extern const Provider<std::shared_ptr<AuthRepository>> authRepositoryProvider;
// The latest sign-in or sign-out event; loading until the first one.
extern const StreamProvider<AuthStateEvent> authStateProvider;
// Who is signed in, as of the latest event: the backend session's user then, or nothing.
extern const Provider<std::optional<AuthUser>> currentUserProvider;
// The current user's id alone: what belongs to one user watches it, and is made afresh exactly when
// another user signs in or the user signs out.
extern const Provider<std::optional<QString>> currentUserIdProvider;
// The current user's profile, with that user's id and e-mail; nothing when signed out or when no
// profile is known. Fails with TimeoutError when it takes longer than the repository's profile wait.
extern const FutureProvider<std::optional<UserProfile>> userProfileProvider;
// The current courier's join request, or nothing.
extern const FutureProvider<std::optional<Json>> courierApprovalStateProvider;

}  // namespace tarvo
