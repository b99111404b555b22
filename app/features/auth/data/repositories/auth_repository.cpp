/*
 * Runs the account operations against the REST backend while keeping the stored token, the backend
 * session, two per-user caches and the sign-in events in step. Sign-in drops the user's cached
 * rows, checks the account by its join request or profile, and publishes its event last; a refusal
 * after the login answer goes through refuseSignIn, which signs out before it throws. Profile and
 * employee reads try the cache, then the backend, then an older row. Sign-out compares the stored
 * token before and after its remote call to notice a newer sign-in.
 */
#include "features/auth/data/repositories/auth_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_auth_api.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/token_store.h"
#include "core/utils/error_text_form.h"
#include "core/utils/json_record_fields.h"
#include "features/auth/data/repositories/auth_failures.h"
#include "framework/async/with_timeout.h"

#include <QtCore/QDebug>
#include <exception>
#include <memory>

namespace tarvo {

namespace {

// A courier whose join request is still open or was refused may sign in to see its state.
bool joinRequestIsOpenOrRejected(const Json& joinRequest) {
    // An answer without a join request arrives here as the null from memberOrNull and counts as
    // not open.
    if (!joinRequest.is_object()) return false;
    const QString status = idField(joinRequest, "status");
    return status == u"pending" || status == u"rejected";
}

// The result refers into `object` or to a static null, so the caller must keep `object` alive and
// unchanged while using it; a temporary argument would leave it dangling.
const Json& memberOrNull(const Json& object, const char* key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

// Only an explicit false counts: a missing, null or non-boolean "is_active", such as 0, leaves the
// profile active.
bool isMarkedInactive(const Json& profile) {
    const Json& active = memberOrNull(profile, "is_active");
    return active.is_boolean() && !active.get<bool>();
}

std::optional<QString> textOrNothing(const Json& object, const char* key) {
    return object.is_object() ? anyTextField(presentField(object, key)) : std::nullopt;
}

// The profile of a profile answer: a copy of its "profile" object with the answer's own id and e-mail
// and no "disabled_at". Nothing else of the answer is merged in, so no other key of the answer (a "user"
// object, a field of another type) can stand in for a profile field.
Json profileMapOf(const Json& me) {
    const Json& nested = memberOrNull(me, "profile");
    // Without a nested profile object the row starts empty and still gets its three keys, so
    // isMarkedInactive takes such an account as active.
    Json profile = nested.is_object() ? nested : Json::object();
    profile["id"] = memberOrNull(me, "id");
    profile["email"] = memberOrNull(me, "email");
    profile["disabled_at"] = nullptr;
    return profile;
}

// No connection or no answer in time: the account itself may be fine.
bool isWantOfConnection(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const BackendApiException& backendError) {
        return backendError.isOffline() || backendError.isTimeout();
    } catch (...) {
        return false;
    }
}

// A store that cannot be read gives the same result as one without a token, so sign-out can go on.
// The shared pointer is taken by value to keep the store alive across the wait.
QCoro::Task<std::optional<QString>> storedTokenOrNothing(std::shared_ptr<TokenStore> store) {
    try {
        co_return co_await store->readToken();
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace

std::optional<AuthUser> AuthRepository::currentUser() const {
    const auto& user = BackendSession::instance().user();
    if (!user) return std::nullopt;
    return AuthUser::fromSession(*user);
}

QCoro::Task<std::optional<Json>> AuthRepository::getUserProfile(QString userId) {
    // Nothing of the repository itself is touched after the wait: it may be gone by then.
    const std::shared_ptr<TtlCache<Json>> profiles = profiles_;
    if (std::optional<Json> fresh = profiles->get(userId)) co_return fresh;
    try {
        LaravelAuthApi api(LaravelScope::backend());
        const Json row = profileMapOf(co_await withTimeout(api.me(), limits_.accountRead));
        profiles->put(userId, row);
        co_return row;
    } catch (...) {
        qDebug().noquote() << u"⚠️ getUserProfile error: "_s + errorTextForm(std::current_exception());
    }
    // Reached only after a failed request, since a successful one returns from inside the try
    // block.
    co_return profiles->getStaleAllowed(userId);
}

QCoro::Task<std::optional<Json>> AuthRepository::getEmployeeAccess(QString userId) {
    const std::shared_ptr<TtlCache<Json>> employees = employees_;
    if (std::optional<Json> fresh = employees->get(userId)) co_return fresh;
    try {
        LaravelAuthApi api(LaravelScope::backend());
        std::optional<Json> record = co_await api.employeeMine();
        // Only a record that was found is cached, so while the backend reports none, each call
        // without a fresh cached row sends a new request.
        if (record) employees->put(userId, *record);
        co_return record;
    } catch (...) {
        qDebug().noquote() << u"getEmployeeAccess error: "_s + errorTextForm(std::current_exception());
    }
    co_return employees->getStaleAllowed(userId);
}

void AuthRepository::clearProfileCache() {
    profiles_->invalidate();
    employees_->invalidate();
}

QCoro::Task<std::optional<Json>> AuthRepository::getMyCourierJoinRequest() {
    LaravelAuthApi api(LaravelScope::backend());
    co_return co_await withTimeout(api.myCourierJoinRequest(), limits_.accountRead);
}

QCoro::Task<AuthUser> AuthRepository::signIn(QString companyCode, QString identifier, QString password) {
    LaravelAuthApi api(LaravelScope::backend());
    // Declared outside the try block because `account` and the join request below refer into it.
    Json answer;
    try {
        answer = co_await api.login(companyCode, identifier, password);
    } catch (...) {
        // A failed login is thrown directly rather than through refuseSignIn, so no logout request
        // and no signed-out event follow from here.
        throw AuthFailures::ofSignInRequest(std::current_exception());
    }

    const Json& account = memberOrNull(answer, "user");
    const QString id = idField(account, "id");
    // refuseSignIn always ends by throwing, so the code below runs only with a non-empty id, which
    // the caches need as their key.
    if (id.isEmpty()) co_await refuseSignIn(std::make_exception_ptr(AuthFailures::accountDetailsMissing()));
    const std::optional<QString> email = textOrNothing(account, "email");
    // Drops what was cached for this id before, so this sign-in does not start from rows of an
    // earlier one.
    profiles_->invalidate(id);
    employees_->invalidate(id);

    // With a "pending" or "rejected" request the profile is neither asked for nor cached here, so
    // the first getUserProfile afterwards has to go to the backend.
    if (joinRequestIsOpenOrRejected(memberOrNull(answer, "join_request"))) {
        // An open or refused join request: the login answer's user is all there is to know yet.
        BackendSession::instance().seed(id, email, std::nullopt);
    } else {
        // C++ does not allow co_await inside a catch handler. The handlers below therefore only
        // record the error, and the refusal is awaited after the try block.
        std::exception_ptr refusal;
        Json profile;
        try {
            profile = profileMapOf(co_await api.me());
        } catch (...) {
            refusal = std::make_exception_ptr(isWantOfConnection(std::current_exception())
                                                  ? AuthFailures::ofSignInRequest(std::current_exception())
                                                  : AuthFailures::accountDisabled());
        }
        if (refusal) co_await refuseSignIn(refusal);
        if (isMarkedInactive(profile)) {
            std::optional<Json> joinRequest;
            try {
                joinRequest = co_await withTimeout(api.myCourierJoinRequest(), limits_.signInJoinRequest);
            } catch (...) {
                refusal = std::current_exception();
            }
            // Testing `!refusal` first keeps a read error recorded above from being replaced by
            // accountDisabled. Without such an error, a missing request or a status such as
            // "approved" refuses the account.
            if (!refusal && !(joinRequest && joinRequestIsOpenOrRejected(*joinRequest)))
                refusal = std::make_exception_ptr(AuthFailures::accountDisabled());
            if (refusal) co_await refuseSignIn(refusal);
        } else {
            // Caching the row just read spares the first getUserProfile a second request. The row
            // of an inactive courier who is let in is not cached.
            profiles_->put(id, profile);
        }
    }

    // Comes after every check, so a refused account does not get a signed-in event from this
    // method.
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    co_return AuthUser::fromSession(BackendSessionUser{id, email, std::nullopt});
}

QCoro::Task<void> AuthRepository::signOutQuietly() {
    try {
        LaravelAuthApi api(LaravelScope::backend());
        co_await withTimeout(api.logout(), limits_.remoteSignOut);
    } catch (...) {
        // The token is undone locally by the backend call's own clean-up, answered or not.
    }
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
}

// The error is taken by value because the coroutine still needs it after waiting for the sign-out.
QCoro::Task<void> AuthRepository::refuseSignIn(std::exception_ptr error) {
    co_await signOutQuietly();
    std::rethrow_exception(error);
}

QCoro::Task<SignUpResult> AuthRepository::signUp(Json metadata, QString email, QString password) {
    const auto text = [&metadata](const char* key) { return textOrNothing(metadata, key); };
    LaravelRegistration registration;
    registration.email = email;
    registration.name = text("full_name").value_or(text("name").value_or(email));
    registration.password = std::move(password);
    registration.role = text("role").value_or(u"merchant"_s);
    registration.phone = text("phone");
    registration.companyCode = text("company_code");

    LaravelAuthApi api(LaravelScope::backend());
    const Json answer = co_await api.registerAccount(std::move(registration));
    // The session is read only after the request, since its user, not the raw answer, supplies the
    // id of the result.
    const auto& sessionUser = BackendSession::instance().user();
    SignUpResult result;
    result.user = AuthUser::fromSession(BackendSessionUser{
        sessionUser ? sessionUser->id : QString(),
        sessionUser && sessionUser->email ? sessionUser->email : std::optional(email), std::nullopt});
    // Without a token the account exists but is not signed in (it may await approval).
    result.signedIn = !idField(answer, "token").isEmpty();
    if (result.signedIn) LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    co_return result;
}

QCoro::Task<std::optional<Json>> AuthRepository::lookupCompanyByCode(QString code) {
    // " ab12 " is looked up as "AB12"; a code of blanks alone becomes empty and returns before a
    // request is made.
    const QString normalized = code.trimmed().toUpper();
    if (normalized.isEmpty()) co_return std::nullopt;
    LaravelAuthApi api(LaravelScope::backend());
    co_return co_await api.lookupCompany(normalized);
}

QCoro::Task<QList<Json>> AuthRepository::getCourierJoinRequestsForCompany() {
    LaravelAuthApi api(LaravelScope::backend());
    co_return co_await withTimeout(api.courierJoinRequestsForCompany(), limits_.joinRequestList);
}

QCoro::Task<void> AuthRepository::approveCourierJoinRequest(QString requestId, qint64 hubId) {
    LaravelAuthApi api(LaravelScope::backend());
    // Running out of time does not prove that nothing happened: the backend may have carried out
    // the approval without its answer arriving within the limit.
    co_await withTimeout(api.approveCourierJoinRequest(requestId, hubId), limits_.accountWrite);
}

QCoro::Task<void> AuthRepository::rejectCourierJoinRequest(QString requestId, QString reason) {
    LaravelAuthApi api(LaravelScope::backend());
    co_await withTimeout(api.rejectCourierJoinRequest(requestId, reason), limits_.accountWrite);
}

QCoro::Task<void> AuthRepository::requestAccountDeletionByEmail(QString email, QString reason) {
    LaravelAuthApi api(LaravelScope::backend());
    co_await withTimeout(api.requestAccountDeletionByEmail(email, reason), limits_.accountWrite);
}

QCoro::Task<void> AuthRepository::requestMyAccountDeletion(QString reason) {
    LaravelAuthApi api(LaravelScope::backend());
    co_await withTimeout(api.requestMyAccountDeletion(reason), limits_.accountWrite);
}

QCoro::Task<void> AuthRepository::signOut() {
    // The caches are emptied before the first wait. Done later, this could wipe rows that a newer
    // sign-in had cached in the meantime.
    clearProfileCache();
    const std::shared_ptr<TokenStore> store = LaravelScope::tokenStore();
    // This must be read before the logout request, which may take up to remoteSignOut; otherwise a
    // token stored during that wait could not be told from the old one.
    const std::optional<QString> before = co_await storedTokenOrNothing(store);
    try {
        LaravelAuthApi api(LaravelScope::backend());
        co_await withTimeout(api.logout(), limits_.remoteSignOut);
    } catch (...) {
        qDebug() << "Remote logout unavailable; completing local logout.";
    }
    // A token stored meanwhile belongs to a newer sign-in: its session stays.
    const std::optional<QString> now = co_await storedTokenOrNothing(store);
    // If "A" was stored before, finding "B" now ends the method here, while "A" or nothing lets
    // the local sign-out continue. A failed second read counts as nothing.
    if (now && now != before) co_return;
    try {
        co_await store->clearToken();
    } catch (...) {
        qDebug() << "The stored token could not be cleared.";
    }
    // Runs even when the token could not be cleared, so the session ends and listeners are told in
    // either case.
    BackendSession::instance().clear();
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
}

QCoro::Task<void> AuthRepository::updatePassword(QString) {
    throw AuthFailures::recoveryLinkInvalid();
    // Never reached, but it makes the function a coroutine: the exception is then held in the task
    // and surfaces when the caller awaits it, not at the call itself.
    co_return;
}

QCoro::Task<void> AuthRepository::changePassword(QString currentPassword, QString newPassword) {
    LaravelAuthApi api(LaravelScope::backend());
    co_await api.changePassword(std::move(currentPassword), std::move(newPassword));
}

QCoro::Task<Json> AuthRepository::registerCompany(Json body) {
    // This method publishes no event and fills no cache; what follows from the answer is up to the
    // caller.
    co_return co_await LaravelScope::backend().post(endpoints::authRegisterCompany.collection(), std::move(body));
}

QMetaObject::Connection AuthRepository::listenToAuthStateChanges(
    QObject* context, std::function<void(const AuthStateChange&)> listener) const {
    // The returned connection lets the caller stop listening before `context` is destroyed.
    return LaravelAuthEvents::instance().listen(context, std::move(listener));
}

}  // namespace tarvo
