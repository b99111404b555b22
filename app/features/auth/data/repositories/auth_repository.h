#pragma once

#include "core/network/laravel/auth_state_change.h"
#include "core/services/ttl_cache.h"
#include "core/utils/json.h"

#include <memory>
#include "features/auth/data/models/auth_user.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <optional>

class QObject;

namespace tarvo {

struct AuthRepositoryTimeLimits {
    // How long sign-out waits for the backend before it signs out locally anyway.
    std::chrono::milliseconds remoteSignOut = std::chrono::seconds(8);
    // A profile or join-request request of the repository.
    std::chrono::milliseconds accountRead = std::chrono::seconds(10);
    // How long the signed-in user's profile may take for those who wait on it, cache included.
    std::chrono::milliseconds profileWait = std::chrono::seconds(8);
    // The courier's own join request, read while an inactive account signs in.
    std::chrono::milliseconds signInJoinRequest = std::chrono::seconds(8);
    // The company's list of courier join requests.
    std::chrono::milliseconds joinRequestList = std::chrono::seconds(15);
    // Approving or refusing a join request, and asking for an account's deletion.
    std::chrono::milliseconds accountWrite = std::chrono::seconds(20);
};

// What a sign-up gave: the account, and whether the backend signed it in (gave a token). An account
// that is not signed in exists but must sign in by itself.
struct SignUpResult {
    AuthUser user;
    bool signedIn = false;
};

// The account operations over the process's REST client and token store (LaravelScope), read at each
// call. Failures of sign-in reach the caller as AuthFailure with a message ready to show.
class AuthRepository {
public:
    explicit AuthRepository(AuthRepositoryTimeLimits limits = {},
                            TtlCache<Json>::Clock clock = &std::chrono::system_clock::now)
        : limits_(limits),
          profiles_(std::make_shared<TtlCache<Json>>(clock)),
          employees_(std::make_shared<TtlCache<Json>>(clock)) {}

    const AuthRepositoryTimeLimits& timeLimits() const { return limits_; }

    // The user of the backend session at this moment; nothing when signed out.
    std::optional<AuthUser> currentUser() const;

    // `identifier` is an e-mail or a phone number. The token is stored as soon as the backend gives it;
    // every check that then refuses the account signs out again (signed-out event included). A
    // disabled account is refused, unless it is a courier whose join request is pending or rejected
    // (they may see its state); when that join request cannot be read, its error reaches the caller as
    // it is. A profile that cannot be read refuses the account as disabled, except for want of a
    // connection, which gets the connection messages. Publishes the signed-in event on success.
    QCoro::Task<AuthUser> signIn(QString companyCode, QString identifier, QString password);
    // The profile row of that user: one read within the last minute is served as it is; otherwise the
    // backend is asked (which also reseeds the session), and when that fails a row up to 15 minutes old
    // is served, else nothing. Never fails. The id is only the cache key: the row is always the signed-in
    // account's.
    QCoro::Task<std::optional<Json>> getUserProfile(QString userId);
    // The employee record of that user, cached like the profile; nothing when there is none. Never fails.
    QCoro::Task<std::optional<Json>> getEmployeeAccess(QString userId);
    // Forgets every cached profile and employee record.
    void clearProfileCache();
    // The signed-in courier's join request, or nothing; failures reach the caller.
    QCoro::Task<std::optional<Json>> getMyCourierJoinRequest();

    // Registers an account from sign-up metadata: the name is its "full_name", else its "name", else the
    // e-mail; the role its "role", else merchant; its "phone" and "company_code" go along when present.
    // Publishes the signed-in event only when the backend signed the new account in. The user is the
    // session's (an empty id when the answer named none), its e-mail else the given one. Request
    // failures reach the caller unchanged.
    QCoro::Task<SignUpResult> signUp(Json metadata, QString email, QString password);
    // The active company of that code (trimmed, upper-cased), or nothing: also for an empty code (no
    // request) and an unreachable backend.
    QCoro::Task<std::optional<Json>> lookupCompanyByCode(QString code);

    // Administration of courier join requests and deletion requests; failures reach the caller.
    QCoro::Task<QList<Json>> getCourierJoinRequestsForCompany();
    QCoro::Task<void> approveCourierJoinRequest(QString requestId, qint64 hubId);
    QCoro::Task<void> rejectCourierJoinRequest(QString requestId, QString reason);
    QCoro::Task<void> requestAccountDeletionByEmail(QString email, QString reason);
    QCoro::Task<void> requestMyAccountDeletion(QString reason);

    // Never fails for the backend: the local sign-out goes on without it. The token, the session and
    // the signed-out event are left alone when another sign-in stored a new token meanwhile.
    QCoro::Task<void> signOut();
    // Password recovery links are not served by the REST backend: always fails with AuthFailure.
    QCoro::Task<void> updatePassword(QString newPassword);
    // The signed-in user's password, checked against the current one by the backend; throws what the
    // backend call throws.
    QCoro::Task<void> changePassword(QString currentPassword, QString newPassword);
    // Creates a company and its administrator from the registration form's body; the backend's answer
    // as sent (the company code may stand at the top or in "company"). Throws what the backend call throws.
    QCoro::Task<Json> registerCompany(Json body);

    // The sign-in and sign-out events, delivered later from the event loop, until `context` goes.
    QMetaObject::Connection listenToAuthStateChanges(QObject* context,
                                                     std::function<void(const AuthStateChange&)> listener) const;

private:
    // Sign-in's undoing of a stored token: the backend is told within the sign-out limit, whatever it
    // answers, and the signed-out event goes out.
    QCoro::Task<void> signOutQuietly();
    // Signs out quietly, then rethrows `error`.
    QCoro::Task<void> refuseSignIn(std::exception_ptr error);

    AuthRepositoryTimeLimits limits_;
    // By user id. Shared with the reads still waiting on the backend, which fill them in even when the
    // repository has gone meanwhile (a sign-out, a test's end).
    std::shared_ptr<TtlCache<Json>> profiles_;
    std::shared_ptr<TtlCache<Json>> employees_;
};

}  // namespace tarvo
