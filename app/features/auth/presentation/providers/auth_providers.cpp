/*
 * Derives who is signed in, and what is known about them, from one repository and its stream of
 * sign-in events. Each event makes the current user be read again; the id, the profile and the
 * courier's join request follow from that user. When nobody is signed in, these three give nothing
 * without asking the backend.
 */
#include "features/auth/presentation/providers/auth_providers.h"

#include "features/auth/data/repositories/auth_repository.h"

#include "framework/async/with_timeout.h"

#include <QtCore/QObject>

namespace tarvo {

const Provider<std::shared_ptr<AuthRepository>> authRepositoryProvider(
    [](Ref&) { return std::make_shared<AuthRepository>(); });

const StreamProvider<AuthStateEvent> authStateProvider([](Ref& ref, StreamSink<AuthStateEvent> sink) {
    auto* listening = new QObject;  // its end ends the subscription
    ref.read(authRepositoryProvider)->listenToAuthStateChanges(listening, [sink](const AuthStateChange& change) {
        sink.add(AuthStateEvent{change});
    });
    ref.onDispose([listening] { delete listening; });
});

const Provider<std::optional<AuthUser>> currentUserProvider([](Ref& ref) {
    // The event's content is not used: watching it just makes this run again, and the user is then
    // taken from the repository. Without the watch the first answer would stay after a sign-out.
    ref.watch(authStateProvider);
    return ref.read(authRepositoryProvider)->currentUser();
});

const Provider<std::optional<QString>> currentUserIdProvider([](Ref& ref) -> std::optional<QString> {
    const std::optional<AuthUser>& user = ref.watch(currentUserProvider);
    if (!user) return std::nullopt;
    return user->id;
});

const FutureProvider<std::optional<UserProfile>> userProfileProvider(
    [](Ref& ref) -> QCoro::Task<std::optional<UserProfile>> {
        const std::optional<AuthUser> user = ref.watch(currentUserProvider);
        if (!user) co_return std::nullopt;
        const std::shared_ptr<AuthRepository> repository = ref.read(authRepositoryProvider);
        // The wait is bounded by the repository's own profile limit; a timeout leaves this
        // coroutine as an exception and becomes the provider's failure.
        const std::optional<Json> row =
            co_await withTimeout(repository->getUserProfile(user->id), repository->timeLimits().profileWait);
        if (!row) co_return std::nullopt;
        // The signed-in account's own id and e-mail win over what the row says.
        Json profile = *row;
        // An account without an e-mail writes null here, so an address found in the row is not
        // kept.
        profile["email"] = user->email ? Json(*user->email) : Json();
        profile["id"] = user->id;
        co_return UserProfile::fromJson(profile);
    });

const FutureProvider<std::optional<Json>> courierApprovalStateProvider(
    [](Ref& ref) -> QCoro::Task<std::optional<Json>> {
        const std::optional<AuthUser> user = ref.watch(currentUserProvider);
        // The user serves as a gate and a trigger: the request itself takes no id.
        if (!user) co_return std::nullopt;
        const std::shared_ptr<AuthRepository> repository = ref.read(authRepositoryProvider);
        co_return co_await repository->getMyCourierJoinRequest();
    });

}  // namespace tarvo
